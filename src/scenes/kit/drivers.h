#pragma once

// Small components that only move or animate what a scene shows. Nothing else reads them.

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"

namespace quill {

/// A hand that follows the pointer and looks pressed while that is down.
class handScript : public Component {
 public:
  struct Setup {
    Ref<Image> handImg;
    /// Released and pressed.
    Sprite hand00;
    Sprite hand01;
  };

  explicit handScript(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onUpdate() override;

  Setup setup_;
};

/// Scrolls the texture of its object's image sideways without end, for all that share its material.
class uvScrollScript : public Component {
 public:
  explicit uvScrollScript(float widthsPerSecond) : scrollSpeed(widthsPerSecond) {}

  float scrollSpeed;

 private:
  void onUpdate() override;
};

/// Feeds a ring material its radii, which a clip may animate.
class RingController : public Component {
 public:
  explicit RingController(std::shared_ptr<Material> material) : controlMat(std::move(material)) {}

  std::shared_ptr<Material> controlMat;
  float innerRad = 0;
  float outerRad = 0;
  float blur = 0;

 private:
  void onUpdate() override;
};

/// Keeps its object square to the camera about the vertical axis.
class BillBoard : public Component {
 private:
  void onUpdate() override;
};

/// Swings the two parameters of a fractal material with a sine of time.
class controlMandelbrot : public Component {
 public:
  explicit controlMandelbrot(std::shared_ptr<Material> material) : controlMat(std::move(material)) {}

  std::shared_ptr<Material> controlMat;
  float maxStep = 1;
  float maxShape = 3;
  float speed = 1;

 private:
  void onUpdate() override;
};

}  // namespace quill
