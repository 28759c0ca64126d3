#include "menus/boot/logo_script.h"

#include <algorithm>
#include <numeric>

#include "platform/graphics/camera.h"

namespace quill {
namespace {

struct ScreenShape {
  /// An aspect ratio in lowest terms, or an exact size in pixels.
  ScreenSize size;
  float fieldOfView;
};

constexpr ScreenShape kShapes[] = {{{3, 4}, 38}, {{3, 5}, 42},       {{1, 2}, 49},       {{2, 3}, 42},
                                   {{5, 8}, 42}, {{2048, 2732}, 42}, {{1440, 2960}, 49}, {{1125, 2436}, 49}};

}  // namespace

void logoScript::screenSizeCalc(int a, int b) {
  const int divisor = std::gcd(a, b);
  if (divisor == 0) return;
  for (const ScreenShape& shape : kShapes) {
    if (shape.size == ScreenSize{a / divisor, b / divisor} || shape.size == ScreenSize{a, b}) {
      // The camera comes with the view that fits the field between the bars of the page, which is scaled to
      // fit the screen. A narrower one would push the gems under the bars, so the table only opens it.
      float& fieldOfView = setup_.MainCamera->fieldOfView;
      fieldOfView = std::max(fieldOfView, shape.fieldOfView);
      return;
    }
  }
}

void logoScript::loginStartCalc() {
  setup_.loginRoot->setActive(true);
  object().setActive(false);
}

}  // namespace quill
