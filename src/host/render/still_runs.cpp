/*
 * Finds runs of shapes whose bits match the previous frame's and decides which of them are worth a
 * picture of their own. `beginFrame` turns the current frame into the previous one and `add` fills
 * the new one; then `sameFrom` measures a run and `take` looks its bits up among the kept
 * pictures. `newPicture`, handed to that lookup, weighs the cost and either refuses, so that the
 * shapes are drawn singly, or describes a picture for `paint` to draw. `coverOf` splits what the
 * shapes touch into parts that do not overlap.
 */
#include "host/render/still_runs.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "host/render/raw_hash.h"

namespace quill {
namespace {

// An inverted side counts as 0, so that two of them do not multiply to a positive area.
float areaOf(const Rect& rect) {
  const Vec2 size = glm::max(rect.max - rect.min, 0.f);
  return size.x * size.y;
}

}  // namespace

// `add` appends the bits of shapes back to back, so one span holds a whole run: offsets 0 and 3
// with counts 3 and 2 give words 0 up to 5. The run must hold at least one shape.
std::span<const std::uint32_t> StillRuns::Frame::bitsOf(std::size_t first, std::size_t end) const {
  const Shape& last = shapes[end - 1];
  return std::span(bits).subspan(shapes[first].offset, last.offset + last.count - shapes[first].offset);
}

void StillRuns::beginFrame() {
  entries_.beginFrame();
  // The swap brings back the older frame's storage, which is then emptied but keeps its capacity
  // for the new shapes.
  std::swap(now_, before_);
  now_.bits.clear();
  now_.shapes.clear();
  now_.byHash.clear();
}

void StillRuns::add(std::optional<std::span<const std::uint32_t>> bits, bool inSheet, bool light) {
  Shape shape{now_.bits.size(), 0, 0, bits.has_value(), inSheet, light};
  if (bits) {
    now_.bits.insert(now_.bits.end(), bits->begin(), bits->end());
    shape.count = bits->size();
    shape.hash = hashOf(*bits);
    // Of shapes with equal hashes the first stays. A shape without bits is not entered here, but
    // still takes up an index.
    now_.byHash.try_emplace(shape.hash, now_.shapes.size());
  }
  now_.shapes.push_back(shape);
}

bool StillRuns::same(std::size_t now, std::size_t before) const {
  const Shape& a = now_.shapes[now];
  const Shape& b = before_.shapes[before];
  // The hash rules out most differences cheaply; the bits settle it, since different shapes may
  // share a hash.
  return a.kept && b.kept && a.hash == b.hash && std::ranges::equal(now_.bitsOf(a), before_.bitsOf(b));
}

// Tries only the first earlier shape with the hash of `first`, then steps through both frames
// together. With A B C now and X A B D before, A is found at 1 and the run ends at 2, before C.
// Without a match the result is `first` itself.
std::size_t StillRuns::sameFrom(std::size_t first) const {
  const auto match =
      now_.shapes[first].kept ? before_.byHash.find(now_.shapes[first].hash) : before_.byHash.end();
  if (match == before_.byHash.end()) return first;
  std::size_t end = first;
  for (std::size_t before = match->second;
       end < now_.shapes.size() && before < before_.shapes.size() && same(end, before) &&
       now_.shapes[end].inSheet == now_.shapes[first].inSheet;
       ++end, ++before) {
  }
  return end;
}

void StillRuns::take(std::size_t first, std::size_t end, Vec2 viewport) {
  if (end - first < kFewestShapes) return;
  std::uint64_t hash = kHashStart;
  for (std::size_t i = first; i < end; ++i) hash = hashOn(hash, now_.shapes[i].hash);
  const std::optional<std::size_t> picture = entries_.find(
      hash,
      [&](const Entry& entry) {
        // The number of shapes counts too, since the same words could be divided among shapes
        // differently.
        return entry.hash == hash && entry.shapes == end - first &&
               std::ranges::equal(entry.bits, now_.bitsOf(first, end));
      },
      [&] { return newPicture(first, end, hash, viewport); });
  if (picture) runs_.push_back({first, end, *picture});
}

std::optional<StillRuns::Entry> StillRuns::newPicture(std::size_t first, std::size_t end, std::uint64_t hash,
                                                      Vec2 viewport) {
  const std::span<const Rect> touched = touched_;
  // Those that the frame before used and this one does not yet are given up when the next frame begins.
  std::size_t used = 0;
  float kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_.used(i)) continue;
    ++used;
    kept += areaOf(entries_[i].picture.pixels);
  }
  std::vector<Rect> covered = coverOf(touched);
  if (covered.empty() || used >= kMostPictures) return std::nullopt;
  const float shapes = std::accumulate(touched.begin(), touched.end(), 0.f,
                                       [](float sum, const Rect& rect) { return sum + areaOf(rect); });
  const float own = std::accumulate(covered.begin(), covered.end(), 0.f,
                                    [](float sum, const Rect& rect) { return sum + areaOf(rect); });
  if (shapes < kLeastCover * own) return std::nullopt;
  // Drawing a picture costs about as much as drawing its shapes. A screen that comes to rest has its pictures
  // drawn over several frames, so that no frame takes twice as long.
  const float screen = viewport.x * viewport.y;
  // In a viewport of 1000 by 800 the limit is 400,000 pixels. A first picture of 500,000 passes,
  // as nothing has been drawn anew yet, and further ones are then refused for this frame.
  if (drawnAnew_ > 0 && drawnAnew_ + shapes > kMostDrawnAnew * screen) return std::nullopt;

  Rect pixels = covered.front();
  for (const Rect& part : covered) pixels = {glm::min(pixels.min, part.min), glm::max(pixels.max, part.max)};
  // The texture spans the whole bounding box, gaps included, so that area counts here. A picture
  // refused at this point uses up none of the frame's allowance.
  if (areaOf(pixels) + kept > kMostScreens * screen) return std::nullopt;
  drawnAnew_ += shapes;

  const auto bits = now_.bitsOf(first, end);
  // The first shape speaks for all, since `sameFrom` ends a run where `inSheet` changes. The
  // target stays empty until `paint` makes it.
  return Entry{{bits.begin(), bits.end()},
               hash,
               end - first,
               {pixels, std::move(covered), now_.shapes[first].inSheet}};
}

glm::ivec2 textureSize(const StillRuns::Picture& picture) {
  glm::ivec2 size(picture.pixels.max - picture.pixels.min);
  // A side of 256 becomes 257, while 300 stays.
  for (int axis = 0; axis < 2; ++axis) size[axis] += std::has_single_bit(unsigned(size[axis])) ? 1 : 0;
  return size;
}

// Cuts the plane at every edge and joins covered cells, first sideways and then upwards.
// (0,0)-(4,2) and (2,1)-(6,3) give (0,0)-(4,1), (0,1)-(6,2) and (2,2)-(6,3).
std::vector<Rect> coverOf(std::span<const Rect> rectangles) {
  std::vector<float> xs;
  std::vector<float> ys;
  for (const Rect& rect : rectangles) {
    if (areaOf(rect) <= 0) continue;
    xs.insert(xs.end(), {rect.min.x, rect.max.x});
    ys.insert(ys.end(), {rect.min.y, rect.max.y});
  }
  for (std::vector<float>* edges : {&xs, &ys}) {
    std::ranges::sort(*edges);
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  // Band by band from the bottom, the spans that are covered; a span that the band below had too grows up.
  std::vector<Rect> done;
  std::vector<Rect> growing;
  std::vector<Rect> next;
  std::vector<bool> continued;
  // Without edges, `size() - 1` would wrap round to a huge count.
  std::vector<char> cells(xs.empty() ? 0 : xs.size() - 1);
  for (std::size_t band = 0; band + 1 < ys.size(); ++band) {
    std::ranges::fill(cells, 0);
    for (const Rect& rect : rectangles) {
      // Each edge is in the lists, so a rectangle spans a band fully or not at all.
      if (areaOf(rect) <= 0 || rect.min.y > ys[band] || rect.max.y < ys[band + 1]) continue;
      const auto from = std::size_t(std::ranges::lower_bound(xs, rect.min.x) - xs.begin());
      const auto to = std::size_t(std::ranges::lower_bound(xs, rect.max.x) - xs.begin());
      std::fill(cells.begin() + std::ptrdiff_t(from), cells.begin() + std::ptrdiff_t(to), 1);
    }
    next.clear();
    continued.assign(growing.size(), false);
    for (std::size_t cell = 0; cell < cells.size();) {
      if (cells[cell] == 0) {
        ++cell;
        continue;
      }
      const std::size_t start = cell;
      while (cell < cells.size() && cells[cell] != 0) ++cell;
      Rect span{{xs[start], ys[band]}, {xs[cell], ys[band + 1]}};
      // `growing` holds spans of the band just below, which do not overlap, so at most one
      // matches.
      for (std::size_t i = 0; i < growing.size(); ++i) {
        const Rect& below = growing[i];
        if (below.min.x == span.min.x && below.max.x == span.max.x && below.max.y == span.min.y) {
          span.min = below.min;
          continued[i] = true;
        }
      }
      next.push_back(span);
    }
    for (std::size_t i = 0; i < growing.size(); ++i) {
      if (!continued[i]) done.push_back(growing[i]);
    }
    growing.swap(next);
  }
  done.insert(done.end(), growing.begin(), growing.end());
  return done;
}

}  // namespace quill
