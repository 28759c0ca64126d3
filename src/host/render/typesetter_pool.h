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

/// A text and the scale to set it at.
struct TextOrder {
  TextShape text;
  float pixelsPerUnit;
};

/// Sets many texts at once. A few helper threads, each with fonts of its own, and the thread that asks take
/// the texts one after the other. A picture is the same to the byte whichever thread sets it, so the result
/// does not depend on how the work fell.
class TypesetterPool {
 public:
  /// Each helper opens the fonts of every script as soon as it starts, so that no text waits for them later.
  /// Until it has, the others do its share.
  explicit TypesetterPool(int helpers);
  ~TypesetterPool();
  TypesetterPool(const TypesetterPool&) = delete;
  TypesetterPool& operator=(const TypesetterPool&) = delete;

  /// The pictures of `orders`, in their order. The calling thread sets some of them with `own`, unless it is
  /// null; it returns once all are done. The texts need to hold only until then.
  std::vector<TextPicture> rasterise(std::span<const TextOrder> orders, Typesetter* own);

  int helpers() const { return int(threads_.size()); }

  /// As many helpers as this process has cores beside the one that asks, but no more than `most`.
  static int helpersFor(int most);

 private:
  /// One call of `rasterise`. A helper that wakes late may still hold it after the call has returned, but
  /// then finds nothing left to take.
  struct Batch {
    std::span<const TextOrder> orders;
    std::vector<std::optional<TextPicture>> pictures;
    std::atomic<std::size_t> next = 0;
    /// Under the pool's mutex.
    std::size_t done = 0;
  };

  void help();
  void take(Batch& batch, Typesetter& typesetter);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::shared_ptr<Batch> batch_;
  long batches_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quill
