#include "support/screenshot.h"

#include "host/render/offscreen.h"

namespace quill::test {

Bitmap render(const DrawList& list) {
  // Shared, so that the art is rasterised once. Unlike a static, it goes before the driver shuts down.
  thread_local OffscreenRenderer renderer;
  return renderer.picture(list);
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
