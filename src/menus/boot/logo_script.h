#pragma once

#include "platform/device.h"
#include "platform/engine/game_object.h"

namespace quill {

class Camera;

/// The logo screen: suits the camera to the screen's shape, and hands over to the login.
class logoScript : public Component {
 public:
  struct Setup {
    Ref<Camera> MainCamera;
    Ref<GameObject> loginRoot;
  };

  explicit logoScript(Setup setup) : setup_(std::move(setup)) {}

  /// Sets the field of view for a screen of `a` x `b` pixels, if it is of a known shape.
  void screenSizeCalc(int a, int b);
  /// The end of the logo's clip.
  void loginStartCalc();

 private:
  void onCreate() override { size_ = platform().device.screenSize(); }
  void onStart() override { screenSizeCalc(size_.width, size_.height); }

  Setup setup_;
  ScreenSize size_;
};

}  // namespace quill
