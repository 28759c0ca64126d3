#pragma once

#include "platform/engine/component.h"

namespace quill {

/// Places and scales its object so that the children are laid out in a 1080 x 1920 page, origin in the
/// middle, fitted to the screen. The page lies in the field's own plane, z = 0, so the world position of a
/// widget is where a coin has to fly. No ancestor may be moved or scaled.
class Canvas : public Component {
 public:
  static constexpr Vec2 kSize{1080, 1920};
  /// Large enough to cover any screen from 3:4 to 9:22, shaken or not.
  static constexpr Vec2 kCover{1560, 2760};

 private:
  void onEnable() override { fit(); }
  void onUpdate() override { fit(); }

  void fit();
};

}  // namespace quill
