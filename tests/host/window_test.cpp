/*
 * Drives the frame pacer with made-up times and the input translator with made-up SDL events, so
 * no window is opened and no time is waited for. The pacer tests pass in the moment and count the
 * steps it hands out. The input tests send one event at a time through the translator into the
 * engine's input and step the engine after it, then read the pointer or the keys. The translator
 * remembers the finger and the composition between events, so their order matters.
 */
#include <gtest/gtest.h>

#include "host/window/frame_pacer.h"
#include "host/window/input_translator.h"
#include "support/engine_fixture.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, TakesSixtyStepsASecondAndSleepsForTheRestHoweverLongDrawingTakes) {
  // Fast drawing waits for the next step, which gives 600 pictures in ten seconds. At 25 ms only
  // 400 fit and at 100 ms only 100, but the steps still come to 600, at 1.5 and 6 a picture on
  // average.
  for (const auto& [drawing, pictures] : {std::pair{1ms, 600}, {10ms, 600}, {25ms, 400}, {100ms, 100}}) {
    const Clock::time_point start;
    FramePacer pacer(start);
    int steps = 0;
    int drawn = 0;
    // Time jumps to the end of the drawing or to the next step, whichever is later, in place of a
    // real sleep.
    for (Clock::time_point now = start; now < start + 10s; now = std::max(now + drawing, pacer.nextStep())) {
      steps += pacer.takeSteps(now);
      ++drawn;
    }
    EXPECT_NEAR(steps, 600, 6) << drawing.count();
    EXPECT_NEAR(drawn, pictures, 1) << drawing.count();
  }
}

TEST(FramePacer, DoesNotCatchUpWithALongStall) {
  const Clock::time_point start;
  FramePacer pacer(start);
  // Three seconds would be 180 steps. The surplus is dropped rather than owed: 10 ms later no step
  // is due, and after 20 ms there is just one, as a step lasts about 16.7 ms.
  EXPECT_EQ(pacer.takeSteps(start + 3s), FramePacer::kMostStepsAtOnce);
  EXPECT_EQ(pacer.takeSteps(start + 3s + 10ms), 0);
  EXPECT_EQ(pacer.takeSteps(start + 3s + 20ms), 1);
}

/// The picture is 100 x 200. The window shows it at twice that size, with a bar of 100 on either side.
class WindowInput : public EngineFixture {
 protected:
  static constexpr Vec2 kWindow{400, 400};

  // The step makes the event visible in the input. As each event gets its own step, `pressed`,
  // `released` and the keys tell of the latest event alone.
  void send(const SDL_Event& event) {
    translator.translate(event, kWindow, {100, 200});
    step();
  }
  void button(Uint32 type, Uint8 button, int x, int y) {
    send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  void finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    // SDL gives the place of a finger as a fraction of the window, unlike that of the mouse.
    send({.tfinger = {
              .type = type, .touchId = 1, .fingerId = id, .x = at.x / kWindow.x, .y = at.y / kWindow.y}});
  }
  const Input& input() { return engine.input(); }
  const Pointer& pointer() { return input().pointer(); }

  InputTranslator translator{engine.input()};
};

TEST_F(WindowInput, TheLeftButtonPressesWhereTheLetterboxedPictureShowsIt) {
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 150, 100);
  EXPECT_FALSE(pointer().held);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 100);
  EXPECT_TRUE(pointer().pressed);
  // Across, (150 - 100) / 2 = 25. Down, 100 / 2 = 50 from the top, which is 200 - 50 = 150 as the
  // picture counts upwards.
  EXPECT_EQ(pointer().position, Vec2(25, 150));
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 150, 100);
  EXPECT_TRUE(pointer().held);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 400);
  EXPECT_TRUE(pointer().released);
  // The lower right corner of the picture: (300 - 100) / 2 = 100 and 200 - 400 / 2 = 0.
  EXPECT_EQ(pointer().position, Vec2(100, 0));
}

TEST_F(WindowInput, ASecondFingerAndTheMouseAreIgnoredUntilTheFirstFingerLifts) {
  finger(SDL_FINGERDOWN, 7, {200, 200});
  // A whole touch of the second finger, whose lifting must not release the first.
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) finger(type, 8, {100, 100});
  send({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
  EXPECT_TRUE(pointer().held);
  EXPECT_EQ(pointer().position, Vec2(50, 100));
  finger(SDL_FINGERMOTION, 7, {200, 100});
  EXPECT_EQ(pointer().position, Vec2(50, 150));
  finger(SDL_FINGERUP, 7, {200, 100});
  // The second finger is free to press once it touches anew.
  finger(SDL_FINGERDOWN, 8, {100, 100});
  EXPECT_TRUE(pointer().pressed);
}

TEST_F(WindowInput, LosingTheFocusLetsGoAndTheNextPressCounts) {
  finger(SDL_FINGERDOWN, 7, {200, 200});
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(pointer().released);
  // Finger 7 was not lifted, yet the mouse can press: losing the focus also forgot which finger
  // was held.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 100);
  EXPECT_TRUE(pointer().pressed);
}

TEST_F(WindowInput, EnterBelongsToTheInputMethodWhileItComposes) {
  const SDL_Event enter{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}};
  send({.edit = {.type = SDL_TEXTEDITING, .text = "ほう"}});
  EXPECT_EQ(input().keys().at(0).kind, KeyEvent::Kind::kComposition);
  send(enter);
  // This Enter only confirms the composition, so it yields no key. The text that follows ends the
  // composition, and the next Enter counts again.
  EXPECT_TRUE(input().keys().empty());
  send({.text = {.type = SDL_TEXTINPUT, .text = "宝"}});
  EXPECT_EQ(input().keys().at(0).text, "宝");
  send(enter);
  EXPECT_EQ(input().keys().at(0).kind, KeyEvent::Kind::kEnter);
}

}  // namespace
}  // namespace quill::test
