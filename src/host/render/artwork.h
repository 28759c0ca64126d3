#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/render/bitmap.h"
#include "host/render/hull.h"

namespace quill {

/// One SVG of assets/art/, rasterised.
struct Artwork {
  /// In pixels. A picture with a longer side gets a texture of its own.
  static constexpr int kLargestSmall = 256;
  /// A picture in here is light: it keeps its colours and loses its alpha, so that it adds to what lies
  /// beneath it when drawn in the normal way. Untinted, it then takes the fastest way of a sheet, where a
  /// light of one colour drawn additively would be tinted.
  static constexpr std::string_view kLightFolder = "light/";

  /// A file that is missing or damaged is a `FatalError`.
  static Artwork load(const std::string& name);

  /// In canvas units.
  Vec2 size;
  /// The finest first, each half the size of the one before.
  std::vector<Bitmap> levels;
  bool opaque = false;
  Hull hull;
  /// Leaving out the texels of 1 in 255, which light of half strength or less takes to nothing.
  Hull faintHull;
  /// Of the finest level.
  int steepness = 0;
  /// What a nine-slice stretches: for each level of a picture that is not opaque, how many texels in from
  /// every side it is opaque, and how steep it is at each depth (see `Bitmap::steepnessInward`).
  struct Inside {
    int opaqueInset;
    std::vector<int> steepness;
  };
  std::vector<Inside> insides;
};

/// The sprite name of every picture that the build found in assets/art/.
std::vector<std::string> artworkNames();

/// Rasterises the game's art on a thread of its own, so that a new screen does not wait for its pictures.
class ArtworkLoader {
 public:
  /// Starts on every picture of the game. One that is missing is a `FatalError` at once, which names all
  /// that are, rather than when a screen first needs it.
  void loadAhead();

  /// Hands over what was loaded ahead, or else loads it now.
  Artwork take(const std::string& name);

 private:
  void work(const std::stop_token& stop, const std::vector<std::string>& names);

  std::mutex mutex_;
  /// Empty once it has been taken.
  std::map<std::string, std::optional<Artwork>> loaded_;
  std::jthread worker_;
};

}  // namespace quill
