#include "host/render/text_cache.h"

#include <algorithm>

namespace quill {
namespace {

constexpr long kFramesToRest = 8;
/// A text stretched further than this is too blurred to wait until it rests.
constexpr float kMostStretch = 2;
constexpr float kLargestSide = 2000;
/// What the driver and the cache spend on even the smallest text.
constexpr std::size_t kEntryOverhead = 8 << 10;

std::size_t bytesOf(const TextImage& image) {
  const Vec2 size = image.area.max - image.area.min;
  return std::size_t(size.x * size.y) * sizeof(Pixel) + kEntryOverhead;
}

}  // namespace

bool TextCache::Entry::shows(const TextShape& other) const {
  // The colour is applied when the picture is drawn.
  const auto shape = [](const TextStyle& s) {
    return std::tie(s.box, s.size, s.font, s.align, s.wrap, s.outline, s.locale);
  };
  return text == other.text && locale == other.locale && shape(style) == shape(*other.style);
}

const TextImage& TextCache::image(const TextShape& text, const GameObject* source, float pixelsPerUnit,
                                  float usualPixelsPerUnit) {
  const float finest = kLargestSide / std::max(text.style->box.x, text.style->box.y);
  const float wanted = std::min(pixelsPerUnit, finest);
  Entry& entry = find(text, source, std::min(std::max(wanted, usualPixelsPerUnit), finest));
  entry.lastUsed = frame_;
  if (!sameScale(wanted, entry.shownAt)) {
    entry.shownAt = wanted;
    entry.shownSince = frame_;
  }

  const float has = entry.image.pixelsPerUnit;
  const bool resting = frame_ - entry.shownSince >= kFramesToRest;
  if (!sameScale(wanted, has) && (resting || wanted > has * kMostStretch)) {
    bytes_ -= bytesOf(entry.image);
    replaced_.push_back(std::move(entry.image.texture));
    entry.image = rasterise(text, wanted);
  }
  return entry.image;
}

TextCache::Entry& TextCache::find(const TextShape& text, const GameObject* source, float pixelsPerUnit) {
  const std::size_t hash = std::hash<std::string_view>()(text.text) ^ std::hash<const GameObject*>()(source);
  for (auto [at, end] = entries_.equal_range(hash); at != end; ++at) {
    if (at->second.shows(text)) return at->second;
  }
  Entry entry{.text = std::string(text.text),
              .style = *text.style,
              .locale = std::string(text.locale),
              .image = rasterise(text, pixelsPerUnit),
              .lastUsed = frame_,
              .shownAt = pixelsPerUnit,
              .shownSince = frame_};
  return entries_.emplace(hash, std::move(entry))->second;
}

TextImage TextCache::rasterise(const TextShape& text, float pixelsPerUnit) {
  const TextPicture picture = typesetter_.rasterise(text, pixelsPerUnit);
  const Vec2 size(picture.bitmap.width, picture.bitmap.height);
  TextImage image{
      gl::Texture(picture.bitmap), pixelsPerUnit, {picture.corner, picture.corner + size}, picture.fit.caret};
  bytes_ += bytesOf(image);
  ++rasterised_;
  return image;
}

void TextCache::endFrame() {
  replaced_.clear();
  while (bytes_ > kBudget) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest->second.lastUsed == frame_) break;
    bytes_ -= bytesOf(oldest->second.image);
    entries_.erase(oldest);
  }
  ++frame_;
}

}  // namespace quill
