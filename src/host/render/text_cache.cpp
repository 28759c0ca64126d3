/*
 * Keeps rasterised texts from frame to frame and decides when one must be set again at another
 * scale. `image` and `setAhead` both go through `update`, which finds or makes the entry and calls
 * `rasterise` where the scale calls for it. During `setAhead` that work is queued in `later_` and
 * painted together; otherwise it is done on the spot. `endFrame` releases replaced textures, drops
 * old entries above the budget and advances the frame count by which age and rest are measured.
 */
#include "host/render/text_cache.h"

#include <algorithm>

namespace quill {
namespace {

constexpr long kFramesToRest = 8;
/// A text stretched further than this is too blurred to wait until it rests.
constexpr float kMostStretch = 2;
// In pixels. It caps the scale: a box 4000 units wide is set at no more than 0.5 pixels per unit.
constexpr float kLargestSide = 2000;
/// What the driver and the cache spend on even the smallest text.
constexpr std::size_t kEntryOverhead = 8 << 10;

// Worked out from the picture alone, so that what is taken off `bytes_` equals what was added.
std::size_t bytesOf(const std::optional<TextImage>& image) {
  if (!image) return 0;
  const Vec2 size = image->area.max - image->area.min;
  return std::size_t(size.x * size.y) * sizeof(Pixel) + kEntryOverhead;
}

}  // namespace

// The hash covers only the text and its source, so the rest is compared here. A changed box or
// font therefore leads to a new entry.
bool TextCache::Entry::shows(const TextShape& other) const {
  // The colour is applied when the picture is drawn.
  const auto shape = [](const TextStyle& s) {
    return std::tie(s.box, s.size, s.font, s.align, s.wrap, s.outline, s.locale);
  };
  return text == other.text && locale == other.locale && shape(style) == shape(*other.style);
}

TextCache::TextCache(int helpers) : painters_(helpers) {}

const TextImage& TextCache::image(const Shown& text) { return *update(text).image; }

void TextCache::setAhead(std::span<const Shown> texts) {
  deferring_ = true;
  for (const Shown& text : texts) update(text);
  deferring_ = false;
  if (later_.empty()) return;

  // Only the outlines and their filling happen in here; the textures are made below, on the
  // calling thread. The entry pointers stay good because a multimap does not move its elements
  // when it grows.
  const std::vector<TextPicture> pictures = painters_.paint(later_.size(), [&](std::size_t i) {
    return typesetter_.outline(later_[i].text, later_[i].entry->setAt);
  });
  for (std::size_t i = 0; i < later_.size(); ++i) show(*later_[i].entry, pictures[i]);
  later_.clear();
}

TextCache::Entry& TextCache::update(const Shown& shown) {
  const TextShape& text = shown.text;
  const float finest = kLargestSide / std::max(text.style->box.x, text.style->box.y);
  const float wanted = std::min(shown.pixelsPerUnit, finest);
  Entry& entry = find(text, shown.source, std::min(std::max(wanted, shown.usualPixelsPerUnit), finest));
  entry.lastUsed = frame_;
  // Any visible change of scale starts the wait for rest over again.
  if (!sameScale(wanted, entry.shownAt)) {
    entry.shownAt = wanted;
    entry.shownSince = frame_;
  }

  const float has = entry.setAt;
  const bool resting = frame_ - entry.shownSince >= kFramesToRest;
  // A picture set at 1 and wanted at 1.5 is stretched until the scale has held for 8 frames;
  // wanted at 2.5 it is set anew at once. One that shrinks always waits.
  if (!sameScale(wanted, has) && (resting || wanted > has * kMostStretch)) rasterise(entry, text, wanted);
  return entry;
}

TextCache::Entry& TextCache::find(const TextShape& text, const GameObject* source, float pixelsPerUnit) {
  const std::size_t hash = std::hash<std::string_view>()(text.text) ^ std::hash<const GameObject*>()(source);
  for (auto [at, end] = entries_.equal_range(hash); at != end; ++at) {
    if (at->second.shows(text)) return at->second;
  }
  Entry entry{.text = std::string(text.text),
              .style = *text.style,
              .locale = std::string(text.locale),
              .setAt = pixelsPerUnit,
              .lastUsed = frame_,
              .shownAt = pixelsPerUnit,
              .shownSince = frame_};
  Entry& added = entries_.emplace(hash, std::move(entry))->second;
  rasterise(added, text, pixelsPerUnit);
  return added;
}

void TextCache::rasterise(Entry& entry, const TextShape& text, float pixelsPerUnit) {
  if (entry.image) {
    bytes_ -= bytesOf(entry.image);
    // The texture must outlive the draws already gathered with it, so it is kept until `endFrame`.
    replaced_.push_back(std::move(entry.image->texture));
    entry.image.reset();
  }
  entry.setAt = pixelsPerUnit;
  if (!deferring_) return show(entry, typesetter_.rasterise(text, pixelsPerUnit));
  // An entry is queued once, and takes the last `setAt` it was given.
  const auto same = [&](const Later& later) { return later.entry == &entry; };
  if (std::ranges::none_of(later_, same)) later_.push_back({&entry, text});
}

void TextCache::show(Entry& entry, const TextPicture& picture) {
  const Vec2 size(picture.bitmap.width, picture.bitmap.height);
  entry.image.emplace(TextImage{gl::Texture(picture.bitmap),
                                entry.setAt,
                                {picture.corner, picture.corner + size},
                                picture.fit.caret,
                                ++rasterised_});
  bytes_ += bytesOf(entry.image);
}

void TextCache::endFrame() {
  replaced_.clear();
  while (bytes_ > kBudget) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    // If even the oldest was used in this frame, all were, and the cache stays above its budget.
    // This has to come before `frame_` advances.
    if (oldest->second.lastUsed == frame_) break;
    bytes_ -= bytesOf(oldest->second.image);
    entries_.erase(oldest);
  }
  ++frame_;
}

}  // namespace quill
