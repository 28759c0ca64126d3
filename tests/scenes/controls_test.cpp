/*
 * Drives buttons, a popup, a scroll list, a slider and a text field with simulated presses, moves,
 * wheel turns and keys, in a whole game whose scene holds only what the test adds. The fixture
 * puts one canvas under the root, and tests give positions in that canvas's units. Buttons made by
 * counted() share one counter, so a refused tap shows as a count that stands still.
 */
#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/popup.h"
#include "scenes/stage.h"
#include "support/empty_scene.h"

namespace quill::test {
namespace {

using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

class UiTest : public EmptySceneTest {
 protected:
  UiTest() { canvas.add<Canvas>(); }

  Button& counted(GameObject& parent, const std::string& name, Vec2 at = {0, 0}) {
    return kit::button(parent, name, at, {400, 120}).button.onTap([this] { ++taps; });
  }

  // The fourth component of 1 makes the matrix's translation count, so canvas positions become
  // world positions.
  Vec3 at(float x, float y) const { return canvas.worldMatrix() * glm::vec4(x, y, 0, 1); }

  void tapAt(float x, float y) {
    game.press(at(x, y));
    game.release();
  }

  void key(KeyEvent::Kind kind, const std::string& text = "") {
    game.engine().input().key({kind, text});
    game.step();
  }

  GameObject& canvas = root().addChild("canvas");
  int taps = 0;
};

TEST_F(UiTest, AButtonActsOnlyOnAWholeTapThatItMayTake) {
  Button& button = counted(canvas, "ok");
  // The button spans 400 by 120 around the origin, so this point lies 10 units inside both its
  // right and top edges.
  tapAt(190, 50);
  EXPECT_EQ(taps, 1);

  // A press that starts on the button but is let go elsewhere is no tap.
  game.press(at(0, 0));
  EXPECT_TRUE(game.engine().input().pointer().overUi);
  game.moveTo(at(0, 300));
  game.release();

  // Nor is one that starts elsewhere and ends on the button.
  game.press(at(0, 300));
  EXPECT_FALSE(game.engine().input().pointer().overUi);
  game.moveTo(at(0, 0));
  game.release();

  game.press(at(0, 0));
  game.engine().input().interrupt();
  game.step();

  button.interactable = false;
  tapAt(0, 0);
  button.interactable = true;

  // The clip starts while the finger is down, so it has to refuse the release of that press as
  // well as the new tap after it.
  game.press(at(0, 0));
  playOnEnable(canvas, Clip().lasting(1).blockingTaps());
  game.step();
  game.release();
  tapAt(0, 0);
  EXPECT_EQ(taps, 1);

  game.tap("ok");
  EXPECT_EQ(taps, 2);
}

TEST_F(UiTest, APopupShieldsTheScreenUntilItHasEasedOut) {
  const kit::Popup popup = kit::dialog(canvas, "dialog", {800, 600});
  counted(canvas, "beneath", {0, -700});
  counted(popup.card, "inside");
  popup.root.setActive(true);
  EXPECT_FALSE(game.canTap("beneath"));
  game.tap("inside");
  game.runFor(0.3f);

  // While it eases out, the popup is still drawn but its own buttons take no more taps.
  popup.root.setActive(false);
  game.step(3);
  EXPECT_TRUE(game.showing("dialog"));
  EXPECT_FALSE(game.canTap("inside"));

  popup.root.setActive(true);
  game.runFor(1);
  EXPECT_TRUE(game.canTap("inside"));

  // Switching the canvas off in the middle of easing out must not leave the shield in place when
  // it comes back.
  popup.root.setActive(false);
  game.step();
  canvas.setActive(false);
  canvas.setActive(true);
  EXPECT_TRUE(game.canTap("beneath"));
}

TEST_F(UiTest, AListTakesOverDragsGlidesAndStopsAtItsEnds) {
  const kit::ScrollList list = kit::scrollList(canvas, "list", {0, 0}, {800, 600}, 3000);
  counted(list.content, "row", {0, -300});
  counted(list.content, "cutOff", {0, -800});
  EXPECT_FALSE(game.canTap("cutOff"));
  game.tap("row");

  game.press(at(0, 0));
  // Five moves of 40 units drag the list by about 200, and the row must not count that as a tap.
  for (int i = 1; i <= 5; ++i) game.moveTo(at(0, float(i) * 40));
  game.release();
  EXPECT_EQ(taps, 1);
  EXPECT_NEAR(list.view.offset(), 200, 30);
  game.runFor(3);
  EXPECT_GT(list.view.offset(), 400);

  game.engine().input().wheel(-100);
  game.runFor(3);
  // The content is 3000 high and the view 600, so the offset ends at 3000 - 600 = 2400.
  EXPECT_EQ(list.view.offset(), 2400);
  game.engine().input().wheel(100);
  game.runFor(3);
  EXPECT_EQ(list.view.offset(), 0);
}

TEST_F(UiTest, ASliderFollowsTheFingerBeyondItsEnds) {
  Slider& slider = kit::slider(canvas, "volume", {0, 0}, 400);
  slider.onChanged = [&] { ++taps; };
  game.press(at(-100, 0));
  // The slider runs from -200 to 200, so -100 is 100 / 400 = 0.25 of the way.
  EXPECT_NEAR(slider.value(), 0.25, 1e-4);
  game.moveTo(at(-500, 400));
  game.step(5);
  EXPECT_EQ(slider.value(), 0);
  // One change comes from the press and one from the move; the five steps with the finger still
  // add none.
  EXPECT_EQ(taps, 2);
}

TEST_F(UiTest, ATextFieldTakesWholeCharactersAndLeavesTheInputMethodItsKeys) {
  TextInput& input = kit::textField(canvas, "name", {0, 0}, {600, 120}).input;
  game.type("unheard");
  game.tap("name");
  EXPECT_TRUE(game.device().keyboardShown);

  game.type("é\t💎");
  // The tab is dropped; é takes one UTF-16 unit and the gem two. The backspace that follows has to
  // remove both units of the gem at once.
  EXPECT_EQ(utf16Length(input.text()), 3);
  key(KeyEvent::Kind::kBackspace);
  key(KeyEvent::Kind::kComposition, "ほうせ");
  // During a composition, backspace and enter belong to the input method, so the field's text
  // stays as it is.
  key(KeyEvent::Kind::kBackspace);
  key(KeyEvent::Kind::kEnter);
  EXPECT_EQ(game.text("typed"), "éほうせ");
  game.type("宝石\xff");
  // The typed text replaces the composition, and the byte that is not valid UTF-8 becomes the
  // replacement character.
  EXPECT_EQ(input.text(), "é宝石\uFFFD");

  canvas.setActive(false);
  EXPECT_FALSE(game.device().keyboardShown);
}

TEST_F(UiTest, ATextThatFollowsTheLanguageIsHandedTheStoreWhenItIsMade) {
  const Stage stage = Stage::create(game.scene());
  const auto close = [&](std::string name) {
    kit::label(stage.title, std::move(name), {0, 0}, kit::heading({400, 90}), texts::kClose);
  };
  EXPECT_THAT([&] { close("unheld"); },
              ThrowsMessage<std::logic_error>(StrEq("system has no component quill::systemScript")));

  auto& store = stage.system.add<systemScript>();
  game.step();
  store.language = kJapanese;
  close("close");
  stage.title.setActive(true);
  game.step();
  EXPECT_EQ(game.text("close"), "閉じる");
  EXPECT_THAT(game.takeFailures(), IsEmpty());
}

}  // namespace
}  // namespace quill::test
