/*
 * Builds the loading scene and the logo page that follows it. Both put up the same loadingDisplay,
 * so the change of scene does not show: buildLoading lets it arrive, and buildLogo opens with the
 * same leaving movement. The logo's clip then runs on its own and hands over to logoScript when it
 * ends.
 */
#include "scenes/boot/boot_scenes.h"

#include "menus/boot/first_loading.h"
#include "menus/boot/logo_script.h"
#include "menus/boot/resolusion_script.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/logo.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

// Refers to objects that the canvas's tree owns, so it is of use only while they exist.
struct LoadingDisplay {
  GameObject& object;
  GameObject& bar;
  GameObject& front;
};

LoadingDisplay loadingDisplay(GameObject& canvas) {
  constexpr Vec2 kBar{firstLoading::kBarTravel, 16};
  GameObject& object = canvas.addChild("loadUI");
  kit::picture(object, "light/violet_glow", {0, 90}, Vec2(560));
  kit::picture(object, "logo/quill", {0, 100}, {260, 280});

  GameObject& bar = kit::pill(object, "sliderRoot", {0, -120}, kBar + 26.f);
  GameObject& window = bar.addChild("window");
  // Crops the front to the bar's own size, so that whatever is moved outside it disappears.
  window.mask = kBar;
  Image& front = kit::picture(window, "ui/bar", {0, 0}, kBar, kit::kGold);
  front.border = 20;
  return {object, bar, front.object()};
}

// Shared by the loading scene's "end" state and the logo page, so that the display leaves alike in
// both.
Clip loadingLeaves(GameObject& display) {
  return Clip().fade(display, 1, 0, {0, 0.3f, Ease::kInOut}).scale(display, 1, 0.9f, {0, 0.3f, Ease::kInOut});
}

}  // namespace

void buildLoading(Scene& scene) {
  scene.root().addChild("resolution").add<resolusionScript>();

  GameObject& root = scene.root().addChild("loading");
  root.add<Canvas>();
  const LoadingDisplay display = loadingDisplay(root);
  // The front is exactly kBarTravel wide, so this shift puts all of it left of the window and the
  // bar starts empty.
  display.front.position.x = -firstLoading::kBarTravel;

  auto& animator = root.add<Animator>();
  animator.state("start", kit::arrive(display.object));
  animator.state("end", loadingLeaves(display.object)).on("end");
  root.add<firstLoading>({.loadUI = display.object, .sliderRoot = display.bar, .sliderFront = display.front});
}

void buildLogo(const Stage& stage) {
  constexpr float kStrike = 0.75f;
  constexpr float kEnd = 2.7f;
  GameObject& root = stage.logo;
  auto& script = root.add<logoScript>({.MainCamera = stage.scene.camera(), .loginRoot = stage.login});

  // The main scene takes over in the frame in which the loading display starts to leave, so it ends here.
  Clip clip = loadingLeaves(loadingDisplay(root).object);

  GameObject& page = root.addChild("page");
  const kit::Logo logo = kit::logo(page, {0, 60});
  GameObject& strike = logo.object.addChild("strike", logo.gem.position);
  kit::firework(strike, 420, kit::kGold);

  // Copied before the clip is made: the quill starts 260 to the right and 340 above this point and
  // comes back to it.
  const Vec2 quillRest = logo.quill.position;
  // The strike is hidden at the start and shown at 0.75 s, just as the quill's move ends. The turn
  // runs on until 0.95 s. The page has faded out at 2.7 s, the same moment at which loginStartCalc
  // is called.
  clip.hide(strike, 0)
      .sound("logo", 0.2f)
      .fade(logo.quill, 0, 1, {0.2f, 0.5f})
      .move(logo.quill, quillRest + Vec2(260, 340), quillRest, {0.2f, kStrike, Ease::kInOut})
      .turn(logo.quill, -35, 0, {0.2f, kStrike + 0.2f, Ease::kOutBack})
      .show(strike, kStrike)
      .fade(logo.halo, 0, 1, {kStrike, kStrike + 0.6f})
      .scale(logo.halo, 0.5f, 1, {kStrike, kStrike + 0.8f})
      .fade(page, 1, 0, {kEnd - kit::kLeaveTime, kEnd, Ease::kInOut})
      .call(kEnd, script, &logoScript::loginStartCalc);
  kit::popIn(clip, logo.gem, kStrike);
  kit::slideIn(clip, logo.name, {0, -50}, kStrike + 0.2f);
  playOnEnable(root, clip);
  // Switched on last, since the clip plays on enabling and needs its objects and the script in
  // place.
  root.setActive(true);
}

}  // namespace quill
