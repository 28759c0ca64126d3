#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/graphics/draw_list.h"

namespace quill::test {

/// A missing glyph, or type that had to shrink too far for its box.
std::optional<std::string> flawOf(const TextShape& text);

/// What a player would find wrong with the scene as it stands, one line each: a text with a missing glyph,
/// or too small to read, or off the screen, or over another text; a picture without a file; a button that
/// does nothing or is too small for a finger. No graphics driver is needed.
std::vector<std::string> flawsOf(const Scene& scene);

}  // namespace quill::test
