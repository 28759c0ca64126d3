#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/render/gl.h"
#include "host/render/kept_pictures.h"

namespace quill {

/// Pictures of runs of shapes that stay the same. Where several shapes, one after the other, are each the
/// same to the bit as they were one after the other in the two frames before, the run is drawn once into a
/// picture of its own, blended over nothing, and then, for as long as it stays the same, drawn as that
/// picture: one upright quad for each part of what its shapes cover, whose texels land on the pixels one to
/// one. Blending that picture over what lies beneath gives what the shapes would have, but for rounding.
///
/// A frame lists its shapes back to front with `beginFrame` and `add`, then asks `find` for its runs.
class StillRuns {
 public:
  /// Shapes `first` up to `end` of the frame, to be drawn as picture `picture`.
  struct Run {
    std::size_t first;
    std::size_t end;
    std::size_t picture;
  };
  struct Picture {
    /// On the screen, in whole pixels from the bottom left of the viewport.
    Rect pixels;
    /// The parts of `pixels` that the shapes may touch. They do not overlap.
    std::vector<Rect> covered;
    /// Its shapes belong to a sheet, and so does the picture.
    bool inSheet;
  };

  /// Runs of fewer shapes than this are left as they are.
  static constexpr std::size_t kFewestShapes = 2;
  /// A picture takes the place of shapes that cover at least this many times its own pixels between them.
  static constexpr float kLeastCover = 1.0f;
  static constexpr std::size_t kMostPictures = 16;
  /// Of all pictures together, in screens.
  static constexpr float kMostScreens = 2;
  /// What the shapes of the pictures made in one frame may cover between them, in screens, but for the first.
  static constexpr float kMostDrawnAnew = 0.5f;

  void beginFrame();
  /// The next shape, back to front: everything that its pixels depend on, as raw bits, or nothing for one
  /// that is not to be kept, such as one that changes by itself.
  /// A shape that is `light` only adds to what lies beneath it.
  void add(std::optional<std::span<const std::uint32_t>> bits, bool inSheet, bool light);
  /// Finds the runs of this frame, given the size of the viewport in pixels. `pixels(i)` gives the pixels
  /// that shape `i` may touch, in the viewport's pixels; it is asked only of shapes that were the same in the
  /// frame before. The pictures that the frame before did not use are dropped.
  template <class Bounds>
  std::span<const Run> find(Vec2 viewport, const Bounds& pixels);

  /// Draws the pictures that this frame lacks. `draw(first, end, origin)` draws shapes `first` up to `end`
  /// into the bound framebuffer over a viewport of the screen's size whose bottom left lies at `origin` of
  /// it. The bound framebuffer is left as it was.
  template <class Draw>
  void paint(const Draw& draw);

  const Picture& picture(std::size_t index) const { return entries_[index].picture; }
  GLuint texture(std::size_t index) const { return entries_[index].target->texture(); }
  /// How many pictures are kept.
  std::size_t size() const { return entries_.size(); }
  /// The runs of the last frame that was not drawn aside.
  std::span<const Run> runs() const { return runs_; }

 private:
  struct Shape {
    std::size_t offset;
    std::size_t count;
    std::uint64_t hash;
    bool kept;
    bool inSheet;
    bool light;
  };
  /// The shapes of one frame.
  struct Frame {
    std::vector<std::uint32_t> bits;
    std::vector<Shape> shapes;
    /// The first shape with each hash.
    std::unordered_map<std::uint64_t, std::size_t> byHash;

    std::span<const std::uint32_t> bitsOf(const Shape& shape) const {
      return std::span(bits).subspan(shape.offset, shape.count);
    }
    /// The bits of shapes `first` up to `end`, which are all kept.
    std::span<const std::uint32_t> bitsOf(std::size_t first, std::size_t end) const;
  };
  struct Entry {
    std::vector<std::uint32_t> bits;
    std::uint64_t hash;
    std::size_t shapes;
    Picture picture;
    std::optional<gl::Framebuffer> target;
    bool fresh = true;
  };

  bool same(std::size_t now, std::size_t before) const;
  /// The end of the run of shapes from `first` on that were the same, one after the other, in the frame
  /// before, and all in a sheet or all not.
  std::size_t sameFrom(std::size_t first) const;
  /// Draws shapes `first` up to `end`, which touch `touched_`, from a picture if there are enough of them.
  void take(std::size_t first, std::size_t end, Vec2 viewport);
  std::optional<Entry> newPicture(std::size_t first, std::size_t end, std::uint64_t hash, Vec2 viewport);

  Frame now_;
  Frame before_;
  KeptPictures<Entry> entries_;
  std::vector<Run> runs_;
  std::vector<Rect> touched_;
  std::vector<Rect> lights_;
  /// What the shapes of the pictures made in this frame cover, in pixels.
  float drawnAnew_ = 0;
};

/// The size of the texture of `picture`: that of its pixels, but no side a power of two, for the software
/// renderer samples such a texture with shaders of its own, which would have to be compiled in the middle of
/// a frame.
glm::ivec2 textureSize(const StillRuns::Picture& picture);

/// The parts of the union of `rectangles`, in whole pixels, as rectangles that do not overlap.
std::vector<Rect> coverOf(std::span<const Rect> rectangles);

template <class Bounds>
std::span<const StillRuns::Run> StillRuns::find(Vec2 viewport, const Bounds& pixels) {
  drawnAnew_ = 0;
  runs_.clear();
  for (std::size_t first = 0; first < now_.shapes.size();) {
    const std::size_t end = sameFrom(first);
    if (end == first) {
      ++first;
      continue;
    }
    // Light that a later shape of the same picture lies over would be cut to white only on the screen, after
    // that shape, and not before it as the screen would have it: the picture ends before such a shape.
    touched_.clear();
    lights_.clear();
    std::size_t start = first;
    for (std::size_t i = first; i < end; ++i) {
      const Rect rect = pixels(i);
      const auto overlaps = [&](const Rect& light) {
        return glm::all(glm::lessThan(light.min, rect.max)) && glm::all(glm::lessThan(rect.min, light.max));
      };
      if (!now_.shapes[i].light && std::ranges::any_of(lights_, overlaps)) {
        take(start, i, viewport);
        start = i;
        touched_.clear();
        lights_.clear();
      }
      touched_.push_back(rect);
      if (now_.shapes[i].light) lights_.push_back(rect);
    }
    take(start, end, viewport);
    first = end;
  }
  return runs_;
}

template <class Draw>
void StillRuns::paint(const Draw& draw) {
  GLint framebuffer = 0;
  bool any = false;
  for (const Run& run : runs_) {
    Entry& entry = entries_[run.picture];
    if (!entry.fresh) continue;
    if (!any) {
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 0);
      any = true;
    }
    const Picture& picture = entry.picture;
    const glm::ivec2 size = textureSize(picture);
    if (!entry.target || entry.target->size() != ScreenSize{size.x, size.y}) {
      entry.target.emplace(ScreenSize{size.x, size.y});
    }
    entry.target->bind();
    glClear(GL_COLOR_BUFFER_BIT);
    draw(run.first, run.end, -picture.pixels.min);
    entry.fresh = false;
  }
  if (any) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
}

}  // namespace quill
