#pragma once

#include "collection/customize/grade_stars.h"
#include "scenes/kit/pictures.h"

namespace quill::customize {

/// Grade stars on a dark ground, which sets them off from the gold of a gem's setting.
inline GradeStars addSetStars(GameObject& parent, Vec2 at) {
  constexpr float kStarSize = 30;
  GradeStars stars = kit::gradeStars(parent, at, kStarSize);
  for (const Ref<GameObject>& row : stars) {
    const float width = 2 * row->children().back()->position.x + kStarSize;
    row->add<Image>({.sprite = "ui/pill", .size = Vec2(width + 20, kStarSize + 6), .border = 90});
  }
  return stars;
}

}  // namespace quill::customize
