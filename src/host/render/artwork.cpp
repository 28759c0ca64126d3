/*
 * Turns SVG files into bitmaps with their hulls and other measurements, on a worker thread or on
 * the thread that asks. A load paints the finest level, measures it, halves it into smaller levels
 * and only then strips the alpha of light. The worker and `take` share one map under a mutex,
 * which neither holds while it rasterises. A name in the map, even with an empty entry, tells the
 * worker to leave that picture alone.
 */
#include "host/render/artwork.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "host/asset_folder.h"
#include "host/c_handle.h"
#include "platform/log.h"

namespace quill {
namespace {

/// Pixels per canvas unit in the largest picture that is rendered.
constexpr float kScreenDensity = 1024.f / 1920;
constexpr int kSmallestLevel = 8;

/// Small things are often shown enlarged, and finer pixels cost them little. Backdrops have none to spare.
float densityFor(Vec2 size) {
  // The geometric mean judges a long strip by its area: 400 by 25 units count as 100, so it gets
  // 1.6 pixels a unit.
  const float side = std::sqrt(size.x * size.y);
  return kScreenDensity * (side <= 100 ? 3.f : side <= 640 ? 1.5f : 1.f);
}

/// Rounds so that halving the picture twice leaves no odd pixel, which would shift it.
glm::ivec2 pixelsFor(Vec2 size) {
  // 101 by 30 pixels become 100 by 32.
  glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size / 4.f)) * 4, 4);
  if (std::max(pixels.x, pixels.y) <= Artwork::kLargestSmall) return pixels;
  // See `Renderer::warmUp`.
  for (const int axis : {0, 1}) pixels[axis] += std::has_single_bit(unsigned(pixels[axis])) ? 4 : 0;
  return pixels;
}

[[noreturn]] void fail(const std::filesystem::path& path, GError* error) {
  // Takes over the error, which is freed as the exception leaves. It may be null, as when a
  // picture has no usable size, and the message then gives no reason.
  const CHandle<GError, g_error_free> owned(error);
  throw FatalError("A picture of the game is missing or damaged: " + path.string() +
                   (owned ? std::string(" (") + owned->message + ")" : ""));
}

}  // namespace

Artwork Artwork::load(const std::string& name) {
  const auto path = assetFolder() / "art" / (name + ".svg");
  GError* error = nullptr;
  const CHandle<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(path.c_str(), &error));
  double width = 0;
  double height = 0;
  if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || width * height <= 0) {
    fail(path, error);
  }

  Artwork art{.size = Vec2(width, height)};
  const glm::ivec2 wanted = pixelsFor(art.size * densityFor(art.size));
  const int columns = wanted.x;
  const int rows = wanted.y;
  art.levels.push_back(Bitmap::painted(columns, rows, [&](cairo_t* cairo) {
    cairo_scale(cairo, columns / width, rows / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), cairo, &viewport, &error)) fail(path, error);
  }));
  const auto& pixels = art.levels.front().pixels;
  art.opaque = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
  art.hull = Hull::around(art.levels.front());
  art.faintHull = Hull::around(art.levels.front(), 2);
  art.steepness = art.levels.front().steepness();
  // A side of 160 gives levels of 160, 80, 40, 20 and 10. A picture that starts below 16 keeps a
  // single level.
  while (std::min(art.levels.back().width, art.levels.back().height) >= 2 * kSmallestLevel) {
    art.levels.push_back(art.levels.back().halved());
  }
  if (!art.opaque) {
    for (const Bitmap& level : art.levels)
      art.insides.push_back({level.opaqueInset(), level.steepnessInward()});
  }
  // This comes last, because the opacity and the insets above are read from the alpha.
  if (name.starts_with(kLightFolder)) {
    for (Bitmap& level : art.levels) {
      for (Pixel& pixel : level.pixels) pixel.a = 0;
    }
  }
  return art;
}

void ArtworkLoader::loadAhead() {
  std::vector<std::string> names = artworkNames();
  const auto folder = assetFolder() / "art";
  std::string missing;
  for (const std::string& name : names) {
    const std::string file = name + ".svg";
    if (!std::filesystem::is_regular_file(folder / file)) missing += (missing.empty() ? "" : ", ") + file;
  }
  if (!missing.empty()) {
    throw FatalError("Pictures of the game are missing from " + folder.string() + ": " + missing);
  }

  // The backdrop is on the first screen already, and takes longest.
  std::stable_partition(names.begin(), names.end(),
                        [](const std::string& name) { return name.starts_with("sky/"); });
  // The thread is declared last in the class, so it is stopped and joined before the map and the
  // mutex it uses go away.
  worker_ =
      std::jthread([this, names = std::move(names)](const std::stop_token& stop) { work(stop, names); });
}

void ArtworkLoader::work(const std::stop_token& stop, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (stop.stop_requested()) return;
    if (const std::lock_guard lock(mutex_); loaded_.contains(name)) continue;
    try {
      Artwork art = Artwork::load(name);
      const std::lock_guard lock(mutex_);
      // If `take` asked for the name meanwhile, its empty entry stays and this copy is dropped.
      loaded_.try_emplace(name, std::move(art));
    } catch (const FatalError&) {
      // `take` meets the same fault if the picture is ever needed, on the thread that can report it.
    }
  }
}

Artwork ArtworkLoader::take(const std::string& name) {
  std::optional<Artwork> art;
  {
    const std::lock_guard lock(mutex_);
    // Leaves an empty entry even for a name not loaded yet, so the worker skips it. A second
    // request for the same name loads it again.
    art.swap(loaded_[name]);
  }
  return art ? std::move(*art) : Artwork::load(name);
}

}  // namespace quill
