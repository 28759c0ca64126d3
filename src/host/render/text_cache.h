#pragma once

#include <unordered_map>
#include <vector>

#include "host/render/gl.h"
#include "host/render/typesetter.h"

namespace quill {

/// A text as the graphics driver holds it.
struct TextImage {
  gl::Texture texture;
  float pixelsPerUnit;
  /// What the texture covers, in its own pixels from the middle of the box.
  Rect area;
  /// In the box's units.
  Rect caret;
};

/// Keeps the pictures of texts, so that one that does not change is set only once. A text that is being
/// scaled is stretched, and set anew when it has come to rest.
class TextCache {
 public:
  /// Above this many bytes, the texts that have gone unused the longest are dropped.
  static constexpr std::size_t kBudget = 4 << 20;

  /// The text that `source` shows at `pixelsPerUnit`. A new one is set at no less than `usualPixelsPerUnit`,
  /// since it may be just about to grow. The result holds until `endFrame`.
  const TextImage& image(const TextShape& text, const GameObject* source, float pixelsPerUnit,
                         float usualPixelsPerUnit);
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
    TextImage image;
    long lastUsed;
    /// The scale that it has been shown at since the frame `shownSince`.
    float shownAt;
    long shownSince;
  };

  Entry& find(const TextShape& text, const GameObject* source, float pixelsPerUnit);
  TextImage rasterise(const TextShape& text, float pixelsPerUnit);

  Typesetter typesetter_;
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
