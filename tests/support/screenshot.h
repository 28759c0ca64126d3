#pragma once

#include <filesystem>

#include "host/render/bitmap.h"
#include "host/render/typesetter.h"
#include "platform/graphics/draw_list.h"

namespace quill::test {

/// `list` as the real renderer draws it, at its `screenSize`. No window or display is needed.
Bitmap render(const DrawList& list);

/// The largest difference between two pictures of one size, in any colour channel of any pixel, of 255.
int largestDifference(const Bitmap& a, const Bitmap& b);
/// How many pixels of two pictures of one size differ by more than `steps` of 255 in a colour channel.
std::size_t pixelsApart(const Bitmap& a, const Bitmap& b, int steps);

/// Writes what `render` gives, making the folder if need be.
void saveScreenshot(const DrawList& list, const std::filesystem::path& png);

/// How the real fonts fit a text into its box. No graphics driver is needed.
TextFit measureText(const TextShape& text);

}  // namespace quill::test
