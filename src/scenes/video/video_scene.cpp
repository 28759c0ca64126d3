#include "scenes/video/video_scene.h"

#include <cmath>

#include "platform/ads_client.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/texts/video_texts.h"
#include "scenes/video/trailer.h"

namespace quill {
namespace {

/// How long the finished video stays before it closes itself.
constexpr float kLinger = 0.7f;
/// The countdown's disc and the close button, in the top corners.
constexpr float kCornerSize = 130;

/// Switches the video's screen on when the ads client shows a video, and tells the client how it ended.
class VideoPlayer : public Component {
 public:
  VideoPlayer(GameObject& screen, Animator& film) : screen_(screen), film_(film) {}

  void reachEnd() { watched_ = true; }

  void close() {
    VideoPlayback& playback = platform().ads.playback();
    if (!playback.showing()) return;
    playback.close(watched_);
    // The picture freezes, so that a video given up at the last moment never claims a reward as it fades.
    film_->setEnabled(false);
    screen_->get<Animator>().setTrigger("close");
  }

 private:
  void onUpdate() override {
    if (screen_->activeSelf() || !platform().ads.playback().showing()) return;
    watched_ = false;
    film_->setEnabled(true);
    screen_->setActive(true);
  }

  Ref<GameObject> screen_;
  Ref<Animator> film_;
  bool watched_ = false;
};

/// The seconds that are left, a bar, and what watching earns.
void addCountdown(Clip& clip, GameObject& screen) {
  GameObject& disc = kit::picture(screen, "ui/disc", kit::leftCorner(kCornerSize, kit::kTopBand.readoutRow),
                                  Vec2(kCornerSize))
                         .object();
  Text& seconds = kit::label(disc, "seconds", {0, 2}, kit::heading({100, 100}, 70));
  GameObject& tick = kit::picture(disc, "online/tick", {0, 0}, Vec2(136)).object();
  Image& bar = kit::gauge(screen, "progress", {0, kit::kBottomBand.barRow}, {820, 28}, kit::kGold);
  GameObject& hint =
      kit::label(screen, "hint", {0, -745}, kit::caption({920, 100}, 42), texts::kWatchToTheEnd).object();
  GameObject& earned =
      kit::label(screen, "earned", {0, -735}, kit::heading({920, 110}), texts::kRewardEarned).object();

  clip.tween(0, 1, {0, kTrailerTime, Ease::kLinear}, [&seconds, &bar](float share) {
    bar.fillAmount = share;
    seconds.text = std::to_string(std::max(1, int(std::ceil((1 - share) * kTrailerTime))));
  });
  clip.fade(hint, 1, 0, {kTrailerTime - 0.15f, kTrailerTime});
  kit::popIn(clip, tick, kTrailerTime);
  kit::popIn(clip, earned, kTrailerTime);
}

}  // namespace

void buildVideo(const Stage& stage) {
  GameObject& canvas = stage.scene.root().addChild("video");
  canvas.order = kit::kVideoOrder;
  canvas.add<Canvas>();

  GameObject& screen = canvas.addChild("screen");
  screen.setActive(false);
  kit::cover(screen, kit::kNight);
  screen.add<TouchArea>(Canvas::kCover);
  screen.add<AudioSource>({.sound = "videoJingle", .bus = Bus::kMusic, .playOnEnable = true});
  auto& fader = screen.add<Animator>();
  fader.state("open", Clip().fade(screen, 0, 1, {0, 0.25f}));
  fader.state("close", Clip().fade(screen, 1, 0, {0, 0.25f}).hide(screen, 0.25f)).on("close", {"open"});

  GameObject& page = screen.addChild("page");
  Clip clip = buildTrailer(page);
  addCountdown(clip, screen);
  auto& film = page.add<Animator>();
  auto& player = canvas.add<VideoPlayer>(screen, film);
  film.state("play", clip.call(kTrailerTime, player, &VideoPlayer::reachEnd)
                         .call(kTrailerTime + kLinger, player, &VideoPlayer::close));

  kit::roundButton(screen, "close", kit::rightCorner(kCornerSize, kit::kTopBand.readoutRow), "icons/close",
                   kCornerSize)
      .button.onTap(player, &VideoPlayer::close);
}

}  // namespace quill
