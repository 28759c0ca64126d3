#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "host/render/typesetter.h"

namespace quill {

/// Fills the outlines of many texts at once. A few helper threads and the thread that asks take them one
/// after the other. Filling needs no font, so the helpers keep none; a picture is the same to the byte
/// whichever thread fills it, and the result does not depend on how the work fell.
class TextPainters {
 public:
  explicit TextPainters(int helpers);
  ~TextPainters();
  TextPainters(const TextPainters&) = delete;
  TextPainters& operator=(const TextPainters&) = delete;

  /// The pictures of `outlines`, in their order. The calling thread fills some of them too, and returns once
  /// all are done.
  std::vector<TextPicture> paint(std::span<const TextOutline> outlines);

  int helpers() const { return int(threads_.size()); }

  /// As many helpers as this process has cores beside the one that asks, but no more than `most`.
  static int helpersFor(int most);

 private:
  /// One call of `paint`. A helper that wakes late may still hold it after the call has returned, but then
  /// finds nothing left to take.
  struct Batch {
    std::span<const TextOutline> outlines;
    std::vector<std::optional<TextPicture>> pictures;
    std::atomic<std::size_t> next = 0;
    /// Under the mutex.
    std::size_t done = 0;
  };

  void help();
  void take(Batch& batch);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::shared_ptr<Batch> batch_;
  long batches_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quill
