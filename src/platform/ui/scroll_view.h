#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/touch_area.h"

namespace quill {

/// A window on taller content, scrolled by dragging (with inertia and a soft stop) or by the wheel. It moves
/// `content` up and down so that the content's origin is its top edge, and starts at the top when switched
/// on.
class ScrollView : public TouchArea {
 public:
  struct Setup {
    Vec2 size;
    Ref<GameObject> content;
    float contentHeight;
  };

  explicit ScrollView(const Setup& setup)
      : TouchArea(setup.size), contentHeight(setup.contentHeight), content_(setup.content) {}

  float contentHeight;

  /// How far the content has been scrolled up, from 0 to `range`.
  float offset() const { return offset_; }
  float range() const;
  void scrollTo(float offset);

 private:
  friend class TouchRouter;

  void onEnable() override;
  void onUpdate() override;
  void onPress(Vec2 point) override;
  void onDrag(Vec2 point) override;
  void onRelease(bool /*tapped*/) override { dragging_ = false; }
  bool keepsDrags() const override { return true; }

  void wheel(float notches);
  void place();

  Ref<GameObject> content_;
  float offset_ = 0;
  float velocity_ = 0;
  float lastY_ = 0;
  bool dragging_ = false;
};

}  // namespace quill
