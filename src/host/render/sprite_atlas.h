#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "host/render/artwork.h"
#include "host/render/gl.h"
#include "platform/graphics/sprite.h"

namespace quill {

/// A part of a texture.
struct TextureRegion {
  GLuint texture = 0;
  Rect uv{{0, 0}, {1, 1}};
};

/// A sprite as the graphics driver holds it, in several sizes. Choosing the size once for each quad is much
/// cheaper than mipmaps on a software renderer, and no neighbour in the atlas bleeds in.
struct SpriteImage {
  struct Level {
    TextureRegion region;
    /// Texels per canvas unit.
    float density;
    /// See `Bitmap::steepness`.
    float steepness = 0;
    /// In texels.
    glm::ivec2 texels{1};
    /// See `Artwork::Inside`. Of an opaque picture, `steepness` alone.
    int opaqueInset = 0;
    std::vector<float> steepnessInward;

    /// The steepness of what lies `depth` texels or more in from every side.
    float steepnessFrom(int depth) const {
      return steepnessInward[std::size_t(std::clamp(depth, 0, int(steepnessInward.size()) - 1))];
    }
  };

  /// The finest level that does not shimmer when a canvas unit of the picture covers `pixelsPerUnit`.
  const Level& levelFor(float pixelsPerUnit) const;

  /// In canvas units.
  Vec2 size;
  bool opaque;
  std::vector<Level> levels;
  Hull hull;
  /// See `Artwork::faintHull`.
  Hull faintHull;
};

/// Every sprite that has been drawn. Small ones share a few textures, so that they share a batch.
class SpriteAtlas {
 public:
  SpriteAtlas();

  /// See `ArtworkLoader`.
  void loadAhead() { loader_.loadAhead(); }

  const SpriteImage& image(const Sprite& sprite);
  /// The sprite alone in a texture that repeats, for a material.
  GLuint tile(const Sprite& sprite);

  /// What the textures of `image` take up.
  std::size_t bytes() const { return texels_ * sizeof(Pixel); }
  /// How many pictures have been taken in from the art loader.
  std::size_t taken() const { return images_.size() + tiles_.size(); }

 private:
  struct Shelf {
    std::size_t page;
    int y;
    int height;
    int used;
  };
  struct SpriteHash {
    std::size_t operator()(const Sprite& sprite) const { return sprite.hash(); }
  };

  TextureRegion store(const Bitmap& bitmap);
  Shelf& shelfFor(int width, int height);

  ArtworkLoader loader_;
  std::vector<gl::Texture> pages_;
  std::vector<Shelf> shelves_;
  std::vector<gl::Texture> backdrops_;
  std::unordered_map<Sprite, SpriteImage, SpriteHash> images_;
  std::unordered_map<Sprite, gl::Texture, SpriteHash> tiles_;
  std::size_t texels_ = 0;
};

}  // namespace quill
