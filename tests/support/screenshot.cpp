/*
 * Draws lists without a window, compares the resulting pictures and measures text. Both
 * comparisons reduce a pixel to one number through differenceAt. The renderer and the typesetter
 * are created on a thread's first use and then kept for it.
 */
#include "support/screenshot.h"

#include "host/render/offscreen.h"

namespace quill::test {

Bitmap render(const DrawList& list) {
  // Shared, so that the art is rasterised once. Unlike a static, it goes before the driver shuts down.
  thread_local OffscreenRenderer renderer;
  return renderer.picture(list);
}

namespace {

int differenceAt(const Bitmap& a, const Bitmap& b, std::size_t i) {
  int most = 0;
  // Alpha is left out, so pixels that differ only there count as equal.
  for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
    most = std::max(most, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
  return most;
}

}  // namespace

int largestDifference(const Bitmap& a, const Bitmap& b) {
  int most = 0;
  // The pixels of b are indexed by the size of a without a check, so the sizes must match.
  for (std::size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, differenceAt(a, b, i));
  return most;
}

std::size_t pixelsApart(const Bitmap& a, const Bitmap& b, int steps) {
  std::size_t apart = 0;
  // With steps at 2, a pixel that is 2 off is not counted and one that is 3 off is.
  for (std::size_t i = 0; i < a.pixels.size(); ++i) apart += differenceAt(a, b, i) > steps ? 1 : 0;
  return apart;
}

void saveScreenshot(const DrawList& list, const std::filesystem::path& png) {
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  render(list).savePng(png);
}

TextFit measureText(const TextShape& text) {
  thread_local Typesetter typesetter;
  return typesetter.measure(text);
}

}  // namespace quill::test
