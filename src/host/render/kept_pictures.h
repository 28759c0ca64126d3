#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quill {

/// The rule that pictures of what stands still live by, for gems and runs alike. A picture is made only of
/// what the frame before asked for as well: what has stood still for one frame may change in the next, and
/// its picture would have been drawn for nothing. A picture that a frame does not use is dropped when the
/// next one begins. What is asked for is known first by its hash; an `Entry` holds what tells it apart.
template <class Entry>
class KeptPictures {
 public:
  /// Starts a frame. The entries that the frame before did not use are handed to `dropped(entry)`, and go.
  template <class Dropped>
  void beginFrame(const Dropped& dropped) {
    std::erase_if(kept_, [&](const Kept& kept) {
      if (!kept.used) dropped(kept.entry);
      return !kept.used;
    });
    for (Kept& kept : kept_) kept.used = false;
    askedBefore_.swap(asked_);
    asked_.clear();
  }
  void beginFrame() {
    beginFrame([](const Entry&) {});
  }

  /// The kept entry for `hash` of which `same(entry)` holds, now used by this frame. Else, if the frame
  /// before asked for `hash` too, the one that `make()` makes, if it makes one. An index holds until the
  /// next `beginFrame`.
  template <class Same, class Make>
  std::optional<std::size_t> find(std::uint64_t hash, const Same& same, const Make& make) {
    asked_.push_back(hash);
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (same(std::as_const(kept_[i].entry))) {
        kept_[i].used = true;
        return i;
      }
    }
    if (std::ranges::find(askedBefore_, hash) == askedBefore_.end()) return std::nullopt;
    std::optional<Entry> made = make();
    if (!made) return std::nullopt;
    kept_.push_back({std::move(*made), true});
    return kept_.size() - 1;
  }

  /// Lets entry `index` go when the next frame begins, though this one used it.
  void giveUp(std::size_t index) { kept_[index].used = false; }

  Entry& operator[](std::size_t index) { return kept_[index].entry; }
  const Entry& operator[](std::size_t index) const { return kept_[index].entry; }
  /// This frame has used it so far.
  bool used(std::size_t index) const { return kept_[index].used; }
  std::size_t size() const { return kept_.size(); }

 private:
  struct Kept {
    Entry entry;
    bool used;
  };

  std::vector<Kept> kept_;
  /// The hashes that this frame and the one before asked for.
  std::vector<std::uint64_t> asked_;
  std::vector<std::uint64_t> askedBefore_;
};

}  // namespace quill
