// A test game repeats frame for frame however busy the machine is, so that a gallery picture or a pinned
// hash cannot change from one run to the next.

#include <gtest/gtest.h>

#include <thread>

#include "online/player_record.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/controls.h"
#include "support/forwarding_backend.h"
#include "support/game.h"

namespace quill::test {
namespace {

/// Dispatches only once every request has been answered: as when the machine keeps the game's thread
/// waiting between routing the touches and the dispatch, and the client's own thread answers meanwhile.
class LateDispatch final : public ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;

  void dispatch() override {
    while (real().busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    real().dispatch();
  }
};

/// How many frames after the frame of a tap the answer to the request that the tap made comes.
long framesToAnswer(GameOptions options) {
  options.start = StartAt::kEmptyScene;
  Game game(std::move(options));
  GameObject& canvas = game.scene().root().addChild("canvas");
  canvas.add<Canvas>();
  long asked = 0;
  long answered = 0;
  kit::button(canvas, "ask", {0, 0}, {400, 120}).button.onTap([&] {
    asked = game.engine().frame();
    game.engine().platform().backend.findHighest(
        kRecordClass, kHighScoreField, 1,
        [&](const BackendError&, const std::vector<BackendObject>&) { answered = game.engine().frame(); });
  });
  game.tap("ask");
  game.runFor(0.5f);
  EXPECT_GT(asked, 0);
  return answered - asked;
}

TEST(Stepping, TheAnswerToATapComesInTheNextFrameHoweverSoonItIsIn) {
  EXPECT_EQ(framesToAnswer({}), 1);
  EXPECT_EQ(framesToAnswer({.wrapBackend =
                                [](std::unique_ptr<BackendClient> real) {
                                  return std::make_unique<LateDispatch>(std::move(real));
                                }}),
            1);
}

}  // namespace
}  // namespace quill::test
