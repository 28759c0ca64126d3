#pragma once

#include <filesystem>

#include "host/render/bitmap.h"
#include "host/render/typesetter.h"
#include "platform/graphics/draw_list.h"

namespace quill::test {

/// `list` as the real renderer draws it, at its `screenSize`. No window or display is needed.
Bitmap render(const DrawList& list);

/// Writes what `render` gives, making the folder if need be.
void saveScreenshot(const DrawList& list, const std::filesystem::path& png);

/// How the real fonts fit a text into its box. No graphics driver is needed.
TextFit measureText(const TextShape& text);

}  // namespace quill::test
