#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "host/render/typesetter.h"

namespace quill {

/// Fills the outlines of many texts at once. While the calling thread sets one text after the other, a few
/// helper threads fill those that are ready, and the calling thread joins them once it has set the last.
/// Filling needs no font, so the helpers keep none; a picture is the same to the byte whichever thread fills
/// it, and the result does not depend on how the work fell.
class TextPainters {
 public:
  explicit TextPainters(int helpers);
  ~TextPainters();
  TextPainters(const TextPainters&) = delete;
  TextPainters& operator=(const TextPainters&) = delete;

  /// The pictures of `count` texts, in their order, of which `outline` sets each on the calling thread. It
  /// returns once all are done. What `outline` throws comes out of `paint`, and the helpers drop the rest.
  std::vector<TextPicture> paint(std::size_t count, const std::function<TextOutline(std::size_t)>& outline);

  int helpers() const { return int(threads_.size()); }

  /// As many helpers as this process has cores beside the one that asks, but no more than `most`.
  static int helpersFor(int most);

 private:
  /// One call of `paint`, all under the mutex. A helper that wakes late may still hold it after the call has
  /// returned, but then finds nothing left to take.
  struct Batch {
    explicit Batch(std::size_t size) : outlines(size), pictures(size) {}

    std::vector<std::optional<TextOutline>> outlines;
    std::vector<std::optional<TextPicture>> pictures;
    /// The outlines that are set, the next to fill, and the pictures that are done.
    std::size_t ready = 0;
    std::size_t next = 0;
    std::size_t done = 0;
  };

  void help();
  /// Fills outlines of `batch` until none is left to take.
  void take(Batch& batch, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable progress_;
  std::shared_ptr<Batch> batch_;
  long batches_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quill
