#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/render/gl.h"
#include "host/render/kept_pictures.h"
#include "host/render/projection.h"
#include "host/render/raw_hash.h"
#include "platform/graphics/draw_list.h"

namespace quill {

/// Pictures of gems that stand exactly still, kept in one texture. A gem's picture depends on nothing but
/// its shape, where and how it is projected, its tint and the reflection, so a gem whose `Key` is the same
/// to the bit as in the frame before may be drawn as a picture of itself: an upright quad whose texels land
/// on the pixels one to one. Its blending is rounded once more, so it differs from the gem drawn anew by a
/// step or so in 255 along the edges of its facets. A gem is drawn into the texture once it has stood still
/// for a frame, so one that moves all the time costs no more than a look-up.
class GemPictures {
 public:
  /// Everything a gem's picture depends on, as raw bits: its look, silhouette and blend, flash, tint and
  /// reflection, its transform, and the projection's matrix and viewport.
  struct Key {
    RawWords<const GemLook*, std::uint32_t, float, Colour, float, Mat4, Mat4, Vec2> bits{};
    std::uint64_t hash = 0;

    bool operator==(const Key& other) const { return hash == other.hash && bits == other.bits; }
  };
  /// Where a picture lies: on the screen in whole pixels, and in the texture.
  struct Picture {
    Rect pixels;
    Rect uv;
  };

  static constexpr int kSide = 1024;
  /// In whole pixels round what a gem's corners cover: its outline's soft fringe, and a pixel to spare.
  static constexpr int kMargin = 3;

  static Key keyOf(const GemShape& gem, const Mat4& transform, const Projection& projection, Colour tint,
                   float reflection);

  /// Starts a frame. The pictures that the frame before did not ask for are dropped.
  void beginFrame();
  /// The picture of the gem with `key`, which covers `pixels` of the screen, or nothing if the gem was not
  /// the same in the frame before or finds no room. `pixels` is asked only of a gem that needs a picture
  /// made. The answer holds until the next `beginFrame`, though what it names may move until `paint`.
  template <class Bounds>
  std::optional<std::size_t> find(const Key& key, const Bounds& pixels);
  /// Nothing if the picture found no room after all.
  const Picture* picture(std::size_t index) const {
    return entries_[index].dead ? nullptr : &entries_[index].picture;
  }

  /// Draws the pictures that the frame lacks, in one pass into the texture. `paint(index, shift, size)`
  /// draws the gem of that picture moved by `shift` pixels into a target of `size`. The bound framebuffer
  /// and viewport are left as they were.
  template <class Paint>
  void paint(const Paint& draw);

  GLuint texture() const;
  /// How many pictures are kept.
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Key key;
    Picture picture;
    /// Still to be drawn.
    bool fresh = true;
    /// It lost its room in the texture.
    bool dead = false;
  };

  std::optional<Entry> make(const Key& key, const Rect& pixels);
  bool place(Entry& entry);
  void startOver();
  void beginPainting();
  void paintInto(const Entry& entry) const;
  void endPainting() const;

  std::optional<gl::Framebuffer> target_;
  KeptPictures<Entry> entries_;
  /// A shelf packer: each shelf is as high as the highest picture on it.
  glm::ivec2 cursor_{0, 0};
  int shelfHeight_ = 0;
  /// Pictures have been dropped since the texture was last cleared, so starting over may make room.
  bool dropped_ = false;
  bool cleared_ = false;
  GLint framebuffer_ = 0;
  std::array<GLint, 4> viewport_{};
};

template <class Bounds>
std::optional<std::size_t> GemPictures::find(const Key& key, const Bounds& pixels) {
  return entries_.find(
      key.hash, [&](const Entry& entry) { return !entry.dead && entry.key == key; },
      [&]() -> std::optional<Entry> {
        const std::optional<Rect> area = pixels();
        return area ? make(key, *area) : std::nullopt;
      });
}

template <class Paint>
void GemPictures::paint(const Paint& draw) {
  bool any = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.dead || !entry.fresh) continue;
    if (!any) beginPainting();
    any = true;
    paintInto(entry);
    const Vec2 corner = entry.picture.uv.min * float(kSide);
    draw(i, corner - entry.picture.pixels.min, Vec2(kSide));
  }
  if (!any) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].fresh = false;
  endPainting();
}

}  // namespace quill
