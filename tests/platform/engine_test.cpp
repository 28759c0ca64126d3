/*
 * Runs small scenes frame by frame and checks the order and reach of what happens in them. Probes
 * write their steps to the fixture's shared journal, and hooks run extra code inside a probe's
 * step, so most tests build objects, call step and compare the journal with an exact list.
 * Failures caught during a frame gather in a second list. Reading either list with its take
 * function also empties it, so a later check sees just what is new.
 */
#include <set>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/image.h"
#include "platform/graphics/particle_system.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"

namespace quill::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using EngineTest = EngineFixture;

// Stands in for any interface used as a message type. The destructor is protected and not virtual,
// so nobody can delete a component through a Greeting pointer.
class Greeting {
 public:
  virtual void greet(int times) = 0;

 protected:
  ~Greeting() = default;
};

// Receives greetings for the message tests. A negative number throws before the sum is touched, so
// a failed message leaves heard as it was.
class Listener : public Component, public Greeting {
 public:
  void greet(int times) override {
    if (times < 0) throw std::runtime_error("rude");
    heard += times;
  }
  int heard = 0;

 private:
  // Restarts the sum at each enabling. A test that switches a Listener off and on again loses what
  // it had heard before.
  void onEnable() override { heard = 0; }
};

// Puts one entry in line for each phase, and in another sequence than the expected one, so that
// the order of registration cannot explain the result. The object is already marked for
// destruction, yet it still runs the whole frame and is disabled last.
TEST_F(EngineTest, AFrameRunsItsPhasesInOrder) {
  Probe& a = probe(root(), "a");
  a.object().add<Collider>({.role = ColliderRole::kTrigger, .radius = 1});
  root().addChild("b").add<Collider>({.role = ColliderRole::kGhost, .radius = 1});
  playOnEnable(a.object(), Clip().call(0, [&] { journal.emplace_back("event"); }));
  // Even a delay of 0 waits for the timed phase of the next frame; the journal is cleared below,
  // before that frame runs.
  a.after(0, [&] { journal.emplace_back("timed"); });
  backend.logIn("nobody", "x", [&](const BackendError&) { journal.emplace_back("backend"); });
  a.object().destroy();
  // Drops the create and enable entries of the setup, since the list below must match exactly.
  journal.clear();

  step();
  EXPECT_THAT(journal,
              ElementsAre("backend", "a:trigger b", "a:start", "a:update", "timed", "event", "a:disable"));
}

// The order is depth first: a parent, then its children, then its next sibling. The object named
// hidden is switched off itself, so its parent's activation does not reach it.
TEST_F(EngineTest, SwitchingIsImmediateAndInSceneOrder) {
  GameObject& screen = switchedOff("screen");
  Probe& first = probe(screen, "first");
  probe(first.object(), "inner");
  probe(screen, "hidden").object().setActive(false);
  probe(screen, "last");
  // Nothing built below an inactive object is created or enabled yet; both wait for the first
  // activation.
  ASSERT_THAT(journal, IsEmpty());

  screen.setActive(true);
  EXPECT_THAT(takeJournal(), ElementsAre("first:create", "first:enable", "inner:create", "inner:enable",
                                         "last:create", "last:enable"));
  // No step runs in between, so the entries come from the calls themselves. The second activation
  // brings enable without create, because creation happens once.
  screen.setActive(false);
  screen.setActive(true);
  EXPECT_THAT(takeJournal(), ElementsAre("first:disable", "inner:disable", "last:disable", "first:enable",
                                         "inner:enable", "last:enable"));
}

// Switching off takes effect inside the call: both disable entries come before "finished", and the
// child has no update in that same frame. The second of the two frames adds nothing.
TEST_F(EngineTest, AnObjectThatSwitchesItselfOffFinishesItsStepAndItsChildrenGetNone) {
  Probe& a = probe(root(), "a");
  probe(a.object(), "child");
  // Gets the start entries out of the way, so that the journal below holds updates and what
  // follows from them.
  step();
  a.hooks["update"] = [&] {
    a.object().setActive(false);
    journal.emplace_back("finished");
  };
  journal.clear();
  step(2);
  EXPECT_THAT(journal, ElementsAre("a:update", "a:disable", "child:disable", "finished"));
}

// The recipe runs to its end before the first create, so a hook set inside it is already there
// when enable fires. The position is set by then too: the parent at (10, 0) plus (1, 2, 3) gives
// (11, 2, 3).
TEST_F(EngineTest, AnInstanceComesToLifeCompleteAndInPlace) {
  Vec3 seenAt{};
  const Template recipe{"copy", [&](GameObject& object) {
                          object.add<Probe>(journal).hooks["enable"] = [&] {
                            seenAt = object.worldPosition();
                          };
                          journal.emplace_back("built");
                        }};
  root().addChild("parent", {10, 0}).instantiate(recipe, {1, 2, 3});
  EXPECT_THAT(journal, ElementsAre("built", "copy:create", "copy:enable"));
  EXPECT_EQ(seenAt, Vec3(11, 2, 3));
}

// Destroys the child, then its parent twice; the repeated requests must do no harm. The handle
// stays valid until the frame ends, then turns false, and using it throws instead of reaching
// freed memory.
TEST_F(EngineTest, DestroyingWaitsForTheEndOfTheFrameAndNoHandleDangles) {
  GameObject& parent = root().addChild("parent");
  const Handle<Probe> child = probe(parent, "child");
  child->object().destroy();
  parent.destroy();
  parent.destroy();
  EXPECT_TRUE(child);
  step();
  EXPECT_FALSE(child);
  EXPECT_THROW(child->object(), std::logic_error);
  EXPECT_EQ(journal.back(), "child:disable");
}

// Of the four messages just one counts. The -1 throws and is logged under the receiver's name
// without reaching the sender, the 2 is heard, and the two 5s go to a switched-off object and to
// null, both silently. So on ends at 2, while the disabled off stays at 0.
TEST_F(EngineTest, MessagesReachOnlyRunningComponentsAndAFailureStaysWithTheReceiver) {
  GameObject& target = root().addChild("target");
  auto& on = target.add<Listener>();
  auto& off = target.add<Listener>();
  off.setEnabled(false);

  send(target, &Greeting::greet, -1);
  EXPECT_THAT(takeFailures(), ElementsAre("target: rude"));
  send(target, &Greeting::greet, 2);
  target.setActive(false);
  send(target, &Greeting::greet, 5);
  send(nullptr, &Greeting::greet, 5);
  EXPECT_EQ(on.heard, 2);
  EXPECT_EQ(off.heard, 0);
}

// Tells two kinds of silence apart. With no component of the message's type the send is reported
// as a failure; with one that is merely disabled, on an inactive object, nothing is reported.
TEST_F(EngineTest, AMessageToAnObjectWithNoReceiverAtAllIsAWrongWire) {
  GameObject& deaf = root().addChild("deaf");
  deaf.add<Probe>(journal);
  send(deaf, &Greeting::greet, 1);
  EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("deaf: nothing here takes")));

  // Switched off, the object is still wired right, and stays silent.
  deaf.add<Listener>().setEnabled(false);
  deaf.setActive(false);
  send(deaf, &Greeting::greet, 1);
  EXPECT_THAT(takeFailures(), IsEmpty());
}

// The expected texts hold the full type names, so moving Greeting to another namespace or renaming
// it changes what must stand here.
TEST_F(EngineTest, AWrongWireNamesTheTypeAsItIsWritten) {
  GameObject& bare = root().addChild("bare");
  EXPECT_THAT([&] { bare.get<Animator>(); },
              ThrowsMessage<std::logic_error>(StrEq("bare has no component quill::Animator")));
  send(bare, &Greeting::greet, 1);
  EXPECT_THAT(takeFailures(),
              ElementsAre("bare: nothing here takes quill::test::(anonymous namespace)::Greeting"));
}

// Listener sets heard to 0 when it is enabled, so the 7 survives only if display has had its
// enable step before the message arrives, although the message is sent from within its parent's
// enable step.
TEST_F(EngineTest, AScreensEnableStepCanMessageItsChildren) {
  GameObject& screen = switchedOff("screen");
  auto& display = screen.addChild("display").add<Listener>();
  screen.add<Probe>(journal).hooks["enable"] = [&] { send(display.object(), &Greeting::greet, 7); };
  screen.setActive(true);
  EXPECT_EQ(display.heard, 7);
}

// The missing component raises an ordinary exception, which is logged, and the next object still
// gets its update. A FatalError is not held back: it leaves step and reaches the caller.
TEST_F(EngineTest, AFailingStepIsLoggedButAFatalOneEndsTheFrame) {
  Probe& faulty = probe(root(), "faulty");
  probe(root(), "next");
  faulty.hooks["update"] = [&] { faulty.object().get<Listener>(); };
  step();
  EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("faulty has no component")));
  EXPECT_EQ(journal.back(), "next:update");

  faulty.hooks["update"] = [] { throw FatalError("no way on"); };
  EXPECT_THROW(step(), FatalError);
}

// The child of early is created after first but comes before it in scene order, so the expected
// list tells creation order from scene order. The object below "off" is active itself, yet neither
// look-up finds it.
TEST_F(EngineTest, LookUpsFindActiveObjectsInCreationOrder) {
  GameObject& early = root().addChild("early");
  root().addChild("first").tag = "gem";
  early.addChild("second").tag = "gem";
  switchedOff("off").addChild("unseen").tag = "gem";

  Journal names;
  for (const auto& object : scene().findAllWithTag("gem")) names.push_back(object->name);
  EXPECT_THAT(names, ElementsAre("first", "second"));
  EXPECT_FALSE(scene().findByName("unseen"));
}

// One second is 60 frames: nothing fires after 59, and the next one fires. The amounts 1 and 10
// show which action ran, since 11 would mean that the timer of the toggled object had survived
// being switched off and on.
TEST_F(EngineTest, ATimedActionTakesItsFramesAndDiesWithItsOwner) {
  Probe& kept = probe(root(), "kept");
  Probe& toggled = probe(root(), "toggled");
  int fired = 0;
  kept.after(1, [&] { fired += 1; });
  toggled.after(1, [&] { fired += 10; });
  toggled.object().setActive(false);
  toggled.object().setActive(true);
  step(59);
  EXPECT_EQ(fired, 0);
  step();
  EXPECT_EQ(fired, 1);
}

// Queues two whole clicks before a single frame runs. Each is spread over two frames, held and
// pressed in one and released in the next, so the first click fills frames one and two and the
// second fills three and four.
TEST_F(EngineTest, APressShorterThanAFrameIsHeldForOne) {
  Input& input = engine.input();
  for (const float x : {10.f, 20.f}) {
    input.press({x, 5});
    input.release();
  }
  // A release without a press must leave no trace; the fifth frame checks that no further released
  // is shown.
  input.release();
  for (const float x : {10.f, 20.f}) {
    step();
    EXPECT_TRUE(input.pointer().held && input.pointer().pressed);
    EXPECT_EQ(input.pointer().position.x, x);
    step();
    EXPECT_TRUE(!input.pointer().held && input.pointer().released);
  }
  step();
  EXPECT_FALSE(input.pointer().released);
}

// Progress climbs to kReady and stays there while activation is forbidden, and the journal shows
// that nothing of the new scene has come alive. One frame after permission its objects are created
// and enabled.
TEST_F(EngineTest, ALoadedSceneSleepsUntilItsActivationIsAllowed) {
  engine.addScene("next", {[](Scene&) {}, [&](Scene& scene) { probe(scene.root(), "new"); }});
  SceneLoad& load = engine.loadScene("next");
  load.allowSceneActivation = false;
  step();
  EXPECT_FLOAT_EQ(load.progress, 0.45f);
  step(5);
  EXPECT_EQ(load.progress, SceneLoad::kReady);
  EXPECT_THAT(journal, IsEmpty());

  load.allowSceneActivation = true;
  step();
  EXPECT_THAT(journal, ElementsAre("new:create", "new:enable"));
}

// Orders are added and alphas multiplied down the tree: top has 5 + 0 = 5, sunk has 5 - 6 = -1 and
// plain has 0, which gives the drawing order. The last command is top, with alpha 0.5 * 0.5 =
// 0.25.
TEST_F(EngineTest, OrderAndAlphaAddUpFromParentToChild) {
  GameObject& group = root().addChild("group");
  group.order = 5;
  group.alpha = 0.5f;
  group.addChild("top").add<Image>({}).object().alpha = 0.5f;
  group.addChild("sunk").add<Image>({}).object().order = -6;
  root().addChild("plain").add<Image>({});

  DrawList list;
  scene().draw(list);
  Journal names;
  for (const DrawCommand& command : list.commands) names.push_back(command.source->name);
  EXPECT_THAT(names, ElementsAre("sunk", "plain", "top"));
  EXPECT_EQ(list.commands.back().colour.a, 0.25f);
}

// Ten frames at 60 a second add 10 particles to the burst of 5, hence 15. Ten frames after the
// stop none has been added and none has reached its life of 60 frames; after 60 more all are gone.
TEST_F(EngineTest, ParticlesOutliveAStopAndLeaveTheGamesChanceAlone) {
  // A copy, taken before the particles exist. If they drew from the engine's generator, the two
  // would be out of step at the end.
  Random untouched = engine.random();
  auto& system = root().addChild("dust").add<ParticleSystem>({.burst = 5, .rate = 60, .life = 1});
  step(10);
  system.stop();
  step(10);
  EXPECT_EQ(system.particleCount(), 15u);
  step(60);
  EXPECT_EQ(system.particleCount(), 0u);
  EXPECT_EQ(engine.random().between(0, 1'000'000), untouched.between(0, 1'000'000));
}

// Playing after a pause, and again while already playing, leaves the count of plays at 1. The
// one-shot sound still plays after half a second, and a second later its whole object is gone,
// which the handle shows.
TEST_F(EngineTest, MusicResumesAfterAPauseAndASoundTemplateRemovesItself) {
  AudioSource& music =
      root()
          .addChild("titleMusic")
          .add<AudioSource>({.sound = "titleMusic", .bus = Bus::kMusic, .loop = true, .playOnEnable = true});
  music.pause();
  EXPECT_FALSE(audio.playing("titleMusic"));
  music.play();
  music.play();
  EXPECT_TRUE(audio.playing("titleMusic"));
  EXPECT_EQ(audio.plays("titleMusic"), 1);
  music.object().setActive(false);
  EXPECT_FALSE(audio.playing("titleMusic"));

  const Template sound{"clickSE", [](GameObject& object) {
                         object.add<AudioSource>({.sound = "clickSE", .playOnEnable = true, .oneShot = true});
                       }};
  const Handle<GameObject> click = scene().instantiate(sound);
  runFor(0.5f);
  EXPECT_TRUE(audio.playing("clickSE"));
  runFor(1);
  EXPECT_FALSE(click);
}

// With 200 draws from four values the chance of missing one is negligible, and the fixed seed
// makes each run the same. The exact set also rejects a value outside the bounds.
TEST(RandomTest, DrawsIncludeBothBoundsAndNothingElse) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.between(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace quill::test
