#pragma once

#include <array>

#include "data/gem_ids.h"
#include "platform/engine/game_object.h"

namespace quill {

/// The rows of one to four stars.
using GradeStars = std::array<Ref<GameObject>, kMaxGrade>;

/// Shows the row of that grade alone.
inline void showGrade(const GradeStars& stars, int grade) {
  int count = 0;
  for (const Ref<GameObject>& row : stars) row->setActive(++count == grade);
}

}  // namespace quill
