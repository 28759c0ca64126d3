#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/render/gl.h"
#include "host/render/text_painters.h"

namespace quill {

/// A text as the graphics driver holds it.
struct TextImage {
  gl::Texture texture;
  float pixelsPerUnit;
  /// What the texture covers, in its own pixels from the middle of the box.
  Rect area;
  /// In the box's units.
  Rect caret;
  /// Different for every picture that the cache makes.
  long serial = 0;
};

/// Keeps the pictures of texts, so that one that does not change is set only once. A text that is being
/// scaled is stretched, and set anew when it has come to rest. A frame that brings many new texts sets them
/// on several threads.
class TextCache {
 public:
  /// Above this many bytes, the texts that have gone unused the longest are dropped.
  static constexpr std::size_t kBudget = 4 << 20;
  /// Threads beside the renderer's that fill the letters of texts. More spare little more.
  static constexpr int kMostHelpers = 3;

  /// A text that `source` shows at `pixelsPerUnit`. A new one is set at no less than `usualPixelsPerUnit`,
  /// since it may be just about to grow.
  struct Shown {
    TextShape text;
    const GameObject* source;
    float pixelsPerUnit;
    float usualPixelsPerUnit;
  };

  explicit TextCache(int helpers = TextPainters::helpersFor(kMostHelpers));

  /// The picture of the text. The result holds until `endFrame`.
  const TextImage& image(const Shown& text);
  /// Sets at once all of a frame's texts that `image` would set, in the order that the frame shows them, so
  /// that `image` then finds each of them ready.
  void setAhead(std::span<const Shown> texts);
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  /// How often a text has been rasterised.
  long rasterised() const { return rasterised_; }

 private:
  struct Entry {
    bool shows(const TextShape& other) const;

    std::string text;
    TextStyle style;
    std::string locale;
    /// None while `setAhead` gathers the texts to set.
    std::optional<TextImage> image;
    /// That of `image`, or of the picture that is to take its place.
    float setAt;
    long lastUsed;
    /// The scale that it has been shown at since the frame `shownSince`.
    float shownAt;
    long shownSince;
  };

  /// A text that `setAhead` sets once it has found them all.
  struct Later {
    Entry* entry;
    TextShape text;
  };

  /// All that `image` does, but that the picture may be left to `setAhead`.
  Entry& update(const Shown& shown);
  Entry& find(const TextShape& text, const GameObject* source, float pixelsPerUnit);
  void rasterise(Entry& entry, const TextShape& text, float pixelsPerUnit);
  void show(Entry& entry, const TextPicture& picture);

  Typesetter typesetter_;
  TextPainters painters_;
  /// While `setAhead` looks for texts, and what it has found.
  bool deferring_ = false;
  std::vector<Later> later_;
  /// By the hash of the text and its source. Equal texts of two objects may be scaled differently.
  std::unordered_multimap<std::size_t, Entry> entries_;
  /// Textures that a batch of this frame may still be waiting to draw.
  std::vector<gl::Texture> replaced_;
  std::size_t bytes_ = 0;
  long frame_ = 0;
  long rasterised_ = 0;
};

/// Whether two scales are too close for the eye to tell.
inline bool sameScale(float a, float b) { return std::abs(a - b) <= 0.002f * b; }

}  // namespace quill
