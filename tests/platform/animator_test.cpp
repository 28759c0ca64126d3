/*
 * Steps an Animator frame by frame and checks the properties its clips move, the events they call
 * and the state it is in. Clips and transitions are declared while the object is off, and most
 * tests then switch it on, fire triggers and step. Events write to a journal, which shows their
 * order and number. The expected values rest on sixty steps to a second.
 */
#include "platform/animation/animator.h"

#include "support/engine_fixture.h"

namespace quill::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AnimatorTest : public EngineFixture {
 protected:
  std::function<void()> note(const std::string& what) {
    return [this, what] { journal.push_back(what); };
  }

  GameObject& object = switchedOff("actor");
  GameObject& prop = object.addChild("prop");
  Animator& animator = object.add<Animator>();
};

TEST_F(AnimatorTest, AClipMovesItsPropertiesAndCallsEachEventOnce) {
  animator.state("idle");
  animator
      .state("go", Clip()
                       .move(prop, {10, 0}, {20, 0}, {0.5f, 1, Ease::kLinear})
                       .keys({{0, 0}, {0.5f, 90}, {1, 30}}, [&](float angle) { prop.rotation.z = angle; })
                       .call(1, note("end"))
                       .call(0, note("begin")))
      .on("go")
      .then("idle");
  object.setActive(true);
  animator.setTrigger("go");

  // Thirty steps reach 0.5 seconds, where the move begins at 10 and the middle key gives 90.
  // Fifteen more reach 0.75, halfway from 10 to 20, hence 15.
  step(30);
  EXPECT_EQ(animator.currentState(), "Base Layer.go");
  EXPECT_EQ(prop.position.x, 10);
  EXPECT_EQ(prop.rotation.z, 90);
  step(15);
  EXPECT_FLOAT_EQ(prop.position.x, 15);
  // This makes 59 steps, one short of the event at 1 second.
  step(14);
  EXPECT_THAT(journal, ElementsAre("begin"));
  step(100);
  EXPECT_THAT(journal, ElementsAre("begin", "end"));
  EXPECT_EQ(prop.rotation.z, 30);
  EXPECT_EQ(animator.currentState(), "Base Layer.idle");
}

TEST_F(AnimatorTest, AClipCutShortLeavesNothingHalfWayAndCallsNothingMore) {
  animator.state("pulse", Clip().scale(prop, 1, 2, {0, 1, Ease::kPulse}).hide(prop, 1).call(1, note("end")));
  animator.state("other").on("other");
  object.setActive(true);
  // A quarter of the way through, the pulse is at its full size of 2.
  step(15);
  EXPECT_EQ(prop.scale.x, 2);
  animator.setTrigger("other");
  step(100);
  // Leaving early still applies the clip's final values: the scale is back at 1 and the prop is
  // hidden, although the hiding was due at 1 second. The event due then is skipped.
  EXPECT_EQ(prop.scale.x, 1);
  EXPECT_FALSE(prop.activeSelf());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AnimatorTest, TriggersAreTakenInOrderByEveryLayerAndOtherwiseDropped) {
  animator.state("idle");
  animator.state("a", Clip().call(0, note("a"))).on("a");
  animator.state("b", Clip().call(0, note("b"))).on("b", {"a"});
  animator.layer("Side").state("side", Clip().call(0, note("side"))).on("a");
  object.setActive(true);

  // State b can be entered only from a, so this trigger is lost in idle and does not fire once a
  // is reached.
  animator.setTrigger("b");
  step();
  animator.setTrigger("a");
  step(2);
  EXPECT_THAT(takeJournal(), ElementsAre("a", "side"));
  // Both triggers are handled in one step, in the order they were set. The first restarts a and
  // side, and the second then leads from a to b.
  animator.setTrigger("a");
  animator.setTrigger("b");
  step();
  EXPECT_THAT(journal, ElementsAre("a", "side", "b"));
}

TEST_F(AnimatorTest, ATriggerFiredAgainInTheSameFrameHasTheLastWord) {
  animator.state("idle");
  animator.state("on").on("On");
  animator.state("off").on("Off");
  object.setActive(true);
  // If the repeated On were merged into the first one, Off would come last and win.
  for (const char* trigger : {"On", "Off", "On"}) animator.setTrigger(trigger);
  step();
  EXPECT_TRUE(animator.inState("on"));
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsWhatSwitchingTheObjectOffDrops) {
  animator.state("idle").when("lit", false, {"lit"});
  animator.state("lit").when("lit", true, {"idle"});
  animator.state("go").on("go");
  object.setActive(true);

  animator.setEnabled(false);
  // The value is kept while the animator is disabled and takes effect after it is enabled again.
  animator.setBool("lit", true);
  step();
  EXPECT_EQ(animator.currentState(), "Base Layer.idle");
  animator.setEnabled(true);
  step();
  EXPECT_EQ(animator.currentState(), "Base Layer.lit");

  animator.setEnabled(false);
  animator.setTrigger("go");
  // Switching the object off drops the waiting trigger and also resets lit. Had lit stayed true,
  // the next step would lead from idle back to lit.
  object.setActive(false);
  object.setActive(true);
  animator.setEnabled(true);
  step();
  EXPECT_EQ(animator.currentState(), "Base Layer.idle");

  animator.setEnabled(false);
  animator.setTrigger("go");
  step();
  animator.setEnabled(true);
  step();
  EXPECT_EQ(animator.currentState(), "Base Layer.go");
}

TEST_F(AnimatorTest, AnExitEventMaySwitchItsOwnScreenOff) {
  animator.state("arrive", Clip().fade(prop, 0.25f, 1, {0, 0.1f}));
  // Both events are due at the same time, but the first switches the object off, so the second
  // must not run.
  animator.state("leave", Clip().call(0.1f, [&] { object.setActive(false); }).call(0.1f, note("late")))
      .on("leave")
      .then("leave");
  object.setActive(true);
  animator.setTrigger("leave");
  step(30);
  EXPECT_THAT(journal, IsEmpty());

  object.setActive(true);
  // The first state's starting value applies as soon as the object is on, before any step.
  EXPECT_EQ(prop.alpha, 0.25f);
  step(30);
  EXPECT_TRUE(object.active());
}

TEST_F(AnimatorTest, ALoopCallsItsEventOnceARound) {
  animator.state("loop", Clip().call(0, note("tick")).lasting(0.5f).loop());
  object.setActive(true);
  step(90);
  // Ninety steps are 1.5 seconds, with ticks at 0, 0.5 and 1. The fourth round has not begun.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(AnimatorTest, NamesThatAreNotDeclaredAreErrors) {
  // An unknown target state is accepted here and reported when the object is switched on, whereas
  // unknown triggers and bools throw at the call.
  animator.state("idle").then("idel");
  EXPECT_THROW(animator.setTrigger("go"), std::logic_error);
  EXPECT_THROW(animator.setBool("go", true), std::logic_error);
  object.setActive(true);
  EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("idel")));
}

}  // namespace
}  // namespace quill::test
