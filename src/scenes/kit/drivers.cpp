/*
 * Per-frame drivers that turn the pointer, the clock, the camera or their own public fields into
 * positions, rotations and material values. They write their results afresh on every update, so a
 * value set elsewhere on the same target is overwritten.
 */
#include "scenes/kit/drivers.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"

namespace quill {

void handScript::onUpdate() {
  constexpr float kDepth = 9;
  object().setWorldPosition(scene().camera().screenToWorld(pointer().position, kDepth));
  setup_.handImg->sprite = pointer().held ? setup_.hand01 : setup_.hand00;
  setup_.handImg->colour = withAlpha(kWhite, pointer().held ? 0.8f : 0.5f);
}

void uvScrollScript::onUpdate() {
  const double widths = engine().time() * scrollSpeed;
  // Only the fraction is kept, worked out in double so that a long session does not coarsen the
  // scroll: 12.25 widths give 0.25, and -0.25 gives 0.75.
  object().get<Image>().material->textureOffsets["_MainTex"] = {widths - std::floor(widths), 0};
}

void RingController::onUpdate() {
  controlMat->floats["_InnerRadius"] = innerRad;
  controlMat->floats["_OuterRadius"] = outerRad;
  controlMat->floats["_BlurThickness"] = blur;
}

void BillBoard::onUpdate() {
  // Pictures and gems face -z, so +z is the side to turn away from the camera.
  const Vec3 away = object().worldPosition() - scene().camera().object().worldPosition();
  // Height is left out, so the object turns but never tilts.
  object().rotation = {0, glm::degrees(std::atan2(away.x, away.z)), 0};
}

void controlMandelbrot::onUpdate() {
  const auto swing = static_cast<float>(std::sin(engine().time() * speed));
  controlMat->floats["Creal"] = swing * maxStep;
  controlMat->floats["Cimag"] = swing * maxShape;
}

}  // namespace quill
