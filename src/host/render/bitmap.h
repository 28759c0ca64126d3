#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

using cairo_t = struct _cairo;

namespace quill {

/// Premultiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the bottom left like everything else on the screen.
struct Bitmap {
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

  /// What `paint` draws with Cairo, whose origin is the top left.
  static Bitmap painted(int width, int height, const std::function<void(cairo_t*)>& paint);

  Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

  /// Half as wide and half as high, rounded up.
  Bitmap halved() const;
  /// With its outermost pixels repeated once all round.
  Bitmap padded() const;
  Bitmap upsideDown() const;
  /// The largest difference of any channel between two pixels side by side or one above the other.
  int steepness() const;
  /// For each number of pixels in from every side, the steepness of what lies that far in, down to a last 0.
  std::vector<int> steepnessInward() const;
  /// How many pixels in from every side the picture is opaque: 0 for an opaque picture.
  int opaqueInset() const;

  void savePng(const std::filesystem::path& path) const;

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace quill
