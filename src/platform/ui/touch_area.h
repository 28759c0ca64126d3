#pragma once

#include "platform/engine/component.h"

namespace quill {

/// A box around its object that takes the presses on it. By itself it only keeps them from what lies
/// beneath, as the backdrop of a dialog does. Points are in the object's own units.
class TouchArea : public Component {
 public:
  explicit TouchArea(Vec2 size) : size(size) {}

  Vec2 size;

 protected:
  virtual void onPress(Vec2 /*point*/) {}
  /// Every later frame of the press.
  virtual void onDrag(Vec2 /*point*/) {}
  /// `tapped`: the pointer was lifted on this area while it could take a tap.
  virtual void onRelease(bool /*tapped*/) {}
  /// Whether it keeps a press that starts to move, even inside a scroll view.
  virtual bool keepsDrags() const { return false; }

 private:
  friend class TouchRouter;
};

}  // namespace quill
