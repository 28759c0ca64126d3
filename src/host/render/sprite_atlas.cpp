/*
 * Turns a sprite's artwork into textures on first request and answers later requests from a map.
 * Small bitmaps are packed in rows, called shelves, on shared pages, while larger ones get a
 * texture of their own. Pictures that must repeat are kept apart, since a region of a shared page
 * cannot wrap.
 */
#include "host/render/sprite_atlas.h"

namespace quill {
namespace {

/// Not a power of two; see `Renderer::warmUp`.
constexpr int kPageSize = 1000;
/// Up to this, the texture filter still takes nearly every texel into account.
constexpr float kMostTexelsPerPixel = 1.7f;

Bitmap plainWhite() { return {3, 3, {255, 255, 255, 255}}; }

}  // namespace

// Relies on `levels` being non-empty and running from finest to coarsest. With densities 4, 2 and
// 1, a scale of 1.5 allows up to 2.55 and so takes 2; a scale too small for any level gets the
// coarsest.
const SpriteImage::Level& SpriteImage::levelFor(float pixelsPerUnit) const {
  for (const Level& level : levels) {
    if (level.density <= pixelsPerUnit * kMostTexelsPerPixel) return level;
  }
  return levels.back();
}

SpriteAtlas::SpriteAtlas() {
  images_.emplace(Sprite(), SpriteImage{{1, 1}, true, {{store(plainWhite()), 1, 0, {3, 3}, 0, {0}}}});
  tiles_.emplace(Sprite(), gl::Texture(plainWhite())).first->second.repeat();
}

// `Renderer::describe` puts the address of the result in its keys, so an entry must stay where it
// is from frame to frame.
const SpriteImage& SpriteAtlas::image(const Sprite& sprite) {
  if (const auto found = images_.find(sprite); found != images_.end()) return found->second;
  const Artwork art = loader_.take(sprite.name());
  SpriteImage image{art.size, art.opaque, {}, art.hull, art.faintHull};
  for (std::size_t i = 0; i < art.levels.size(); ++i) {
    const Bitmap& level = art.levels[i];
    const float coarseness = float(art.levels.front().width) / float(level.width);
    // The same slope crosses fewer texels in a smaller level: at half the width, each step is
    // twice as steep.
    const float steepness = float(art.steepness) * coarseness;
    SpriteImage::Level& stored = image.levels.emplace_back(SpriteImage::Level{
        store(level), float(level.width) / art.size.x, steepness, {level.width, level.height}});
    if (art.opaque) {
      stored.steepnessInward = {steepness};
    } else {
      stored.opaqueInset = art.insides[i].opaqueInset;
      stored.steepnessInward.assign(art.insides[i].steepness.begin(), art.insides[i].steepness.end());
    }
  }
  return images_.emplace(sprite, std::move(image)).first->second;
}

GLuint SpriteAtlas::tile(const Sprite& sprite) {
  auto found = tiles_.find(sprite);
  if (found == tiles_.end()) {
    found = tiles_.emplace(sprite, gl::Texture(loader_.take(sprite.name()).levels.front())).first;
    found->second.repeat();
  }
  return found->second.name();
}

TextureRegion SpriteAtlas::store(const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) > Artwork::kLargestSmall) {
    texels_ += bitmap.pixels.size();
    return {backdrops_.emplace_back(bitmap).name()};
  }

  const Bitmap padded = bitmap.padded();
  Shelf& shelf = shelfFor(padded.width, padded.height);
  // Looked up only after `shelfFor`, which may have just added this page.
  gl::Texture& page = pages_[shelf.page];
  page.write(padded, shelf.used, shelf.y);
  // Skips the padding's one-texel margin, so that the region covers the bitmap alone.
  const Vec2 corner(shelf.used + 1, shelf.y + 1);
  shelf.used += padded.width;
  return {page.name(),
          {corner / float(kPageSize), (corner + Vec2(bitmap.width, bitmap.height)) / float(kPageSize)}};
}

SpriteAtlas::Shelf& SpriteAtlas::shelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A shelf 30 high takes heights from 20 to 30; anything lower would waste over a third of it.
    const bool snug = height <= shelf.height && 3 * height >= 2 * shelf.height;
    if (snug && shelf.used + width <= kPageSize) return shelf;
  }
  // With no shelf yet, this starts at the page's end, which forces the first page to be made.
  int y = shelves_.empty() ? kPageSize : shelves_.back().y + shelves_.back().height;
  if (y + height > kPageSize) {
    pages_.emplace_back(kPageSize, kPageSize);
    texels_ += std::size_t(kPageSize) * kPageSize;
    y = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.size() - 1, y, height, 0});
}

}  // namespace quill
