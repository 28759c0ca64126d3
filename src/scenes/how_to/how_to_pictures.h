#pragma once

#include <array>

#include "menus/texts/how_to_texts.h"
#include "platform/engine/game_object.h"

namespace quill {

inline constexpr Vec2 kHowToPictureSize{880, 820};

/// The picture of each page: a little scene that acts its text out, over and over.
std::array<Template, kHowToPageCount> howToPictures();

}  // namespace quill
