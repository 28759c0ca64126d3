/*
 * Makes, resamples and measures pictures in memory, and exchanges them with Cairo. Cairo works on
 * a separate buffer of words with its rows from the top, so painting and saving both turn the rows
 * over and repack the channels. The colours stay premultiplied throughout, which lets halving
 * average each channel by itself. The measurements by depth share one count, in which the
 * outermost pixels have depth 0.
 */
#include "host/render/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "host/c_handle.h"

namespace quill {
namespace {

using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;

/// Cairo keeps a pixel as one 0xAARRGGBB word, and its rows from the top.
Surface surfaceOver(std::vector<std::uint32_t>& words, int width, int height) {
  // The surface borrows the words without copying them, so the vector must outlive it and keep its
  // size.
  return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                     CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

}  // namespace

Bitmap Bitmap::painted(int width, int height, const std::function<void(cairo_t*)>& paint) {
  Bitmap bitmap(width, height);
  std::vector<std::uint32_t> words(bitmap.pixels.size());
  {
    const Surface surface = surfaceOver(words, width, height);
    const CHandle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    paint(cairo.get());
    // Cairo may hold drawing back until it is flushed, and the words are read directly below.
    cairo_surface_flush(surface.get());
  }
  auto word = words.begin();
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x, ++word) {
      bitmap.at(x, y) = {std::uint8_t(*word >> 16), std::uint8_t(*word >> 8), std::uint8_t(*word),
                         std::uint8_t(*word >> 24)};
    }
  }
  return bitmap;
}

Bitmap Bitmap::halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // An odd side repeats its last pixel: a height of 5 gives 3, and the last of them reads row 4
    // twice.
    const int above = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, above).*channel +
                        at(right, above).*channel;
        // Adding 2 rounds to the nearest: a sum of 2 gives 1, and the largest, 1020, still gives
        // 255.
        return std::uint8_t((sum + 2) / 4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Bitmap Bitmap::padded() const {
  Bitmap wider(width + 2, height + 2);
  for (int y = 0; y < wider.height; ++y) {
    for (int x = 0; x < wider.width; ++x) {
      // A width of 4 reads columns 0, 0, 1, 2, 3, 3. The picture must have at least one pixel.
      wider.at(x, y) = at(std::clamp(x - 1, 0, width - 1), std::clamp(y - 1, 0, height - 1));
    }
  }
  return wider;
}

Bitmap Bitmap::upsideDown() const {
  Bitmap turned(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(&at(0, y), width, &turned.at(0, height - 1 - y));
  return turned;
}

namespace {

int difference(Pixel p, Pixel q) {
  return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

/// How many texels lie between (x, y) and the nearest side.
int depthIn(const Bitmap& bitmap, int x, int y) {
  return std::min({x, y, bitmap.width - 1 - x, bitmap.height - 1 - y});
}

}  // namespace

int Bitmap::steepness() const {
  int steepest = 0;
  for (int y = 1; y < height; ++y) {
    for (int x = 1; x < width; ++x) {
      steepest = std::max({steepest, difference(at(x, y), at(x - 1, y)), difference(at(x, y), at(x, y - 1))});
    }
  }
  return steepest;
}

std::vector<int> Bitmap::steepnessInward() const {
  const auto depth = [&](int x, int y) { return depthIn(*this, x, y); };
  // One entry for each depth and a last 0: a 5 by 5 picture has depths 0 to 2, so four entries.
  std::vector<int> steepness(std::size_t(std::max(0, (std::min(width, height) - 1) / 2 + 2)), 0);
  const auto note = [&](int pairDepth, int step) {
    int& steepest = steepness[std::size_t(pairDepth)];
    steepest = std::max(steepest, step);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A pair counts at the depth of its outer pixel.
      if (x > 0) note(std::min(depth(x, y), depth(x - 1, y)), difference(at(x, y), at(x - 1, y)));
      if (y > 0) note(std::min(depth(x, y), depth(x, y - 1)), difference(at(x, y), at(x, y - 1)));
    }
  }
  // From the middle outwards, each entry takes in the deeper ones: 3, 9, 4, 0 becomes 9, 9, 4, 0.
  for (std::size_t i = steepness.size() - 1; i-- > 0;)
    steepness[i] = std::max(steepness[i], steepness[i + 1]);
  return steepness;
}

int Bitmap::opaqueInset() const {
  int inset = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A translucent pixel at depth 2 makes the inset at least 3. One at the very middle makes it
      // the index of the last 0 in `steepnessInward`.
      if (at(x, y).a < 255) inset = std::max(inset, depthIn(*this, x, y) + 1);
    }
  }
  return inset;
}

void Bitmap::savePng(const std::filesystem::path& path) const {
  std::vector<std::uint32_t> words;
  words.reserve(pixels.size());
  for (const Pixel& p : upsideDown().pixels) {
    // Alpha is widened first, since as an int it could be shifted into the sign bit.
    words.push_back(std::uint32_t(p.a) << 24 | p.r << 16 | p.g << 8 | p.b);
  }
  const Surface surface = surfaceOver(words, width, height);
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

}  // namespace quill
