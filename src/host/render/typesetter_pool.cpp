/*
 * Sets a batch of texts on several threads at once. The caller publishes the batch under the mutex
 * and wakes helpers; each thread on it then claims texts through an atomic index and writes every
 * picture to a slot of its own without locking. Finished counts are added under the mutex, and the
 * caller waits for them to reach the batch's size before it moves the pictures out.
 */
#include "host/render/typesetter_pool.h"

#include <sched.h>

#include <algorithm>

namespace quill {

TypesetterPool::TypesetterPool(int helpers) {
  // A thread may enter `help` at once, which works because the members it uses are declared before
  // `threads_`.
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { help(); });
}

TypesetterPool::~TypesetterPool() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int TypesetterPool::helpersFor(int most) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  // With 8 cores and `most` at 3 this gives 3 helpers; if the cores cannot be read, it gives 0.
  const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(count - 1, 0, most);
}

std::vector<TextPicture> TypesetterPool::rasterise(std::span<const TextOrder> orders, Typesetter* own) {
  const auto batch = std::make_shared<Batch>();
  batch->orders = orders;
  batch->pictures.resize(orders.size());
  const bool helped = !threads_.empty() && (orders.size() > 1 || own == nullptr);
  if (helped) {
    {
      const std::scoped_lock lock(mutex_);
      batch_ = batch;
      ++batches_;
    }
    // A helper that is not woken takes the batch, if any is left of it, at its next wake.
    const std::size_t wanted = orders.size() - (own != nullptr ? 1 : 0);
    for (std::size_t i = 0; i < std::min(wanted, threads_.size()); ++i) wake_.notify_one();
  }
  if (own != nullptr) {
    take(*batch, *own);
  } else if (!helped) {
    Typesetter alone;
    take(*batch, alone);
  }
  if (helped) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return batch->done == orders.size(); });
    batch_.reset();
  }

  std::vector<TextPicture> pictures;
  pictures.reserve(orders.size());
  for (std::optional<TextPicture>& picture : batch->pictures) pictures.push_back(std::move(*picture));
  return pictures;
}

void TypesetterPool::take(Batch& batch, Typesetter& typesetter) {
  std::size_t done = 0;
  // A late helper gets an index past the end and so never touches the orders, which may be gone by
  // then.
  for (std::size_t at = batch.next++; at < batch.orders.size(); at = batch.next++) {
    const TextOrder& order = batch.orders[at];
    batch.pictures[at] = typesetter.rasterise(order.text, order.pixelsPerUnit);
    ++done;
  }
  if (done == 0) return;
  const std::scoped_lock lock(mutex_);
  batch.done += done;
  if (batch.done == batch.orders.size()) finished_.notify_all();
}

void TypesetterPool::help() {
  Typesetter typesetter;
  const auto stopping = [&] {
    const std::scoped_lock lock(mutex_);
    return stopping_;
  };
  for (const Font font : {Font::kSerifBold, Font::kSans, Font::kSansBold}) {
    const TextStyle style{.box = {8, 2}, .font = font};
    if (stopping()) return;
    typesetter.rasterise({"Aa", &style, "en"}, 1);
    for (const auto& [word, locale] : kScriptSamples) {
      if (stopping()) return;
      typesetter.rasterise({word, &style, locale}, 1);
    }
  }

  std::unique_lock lock(mutex_);
  for (long seen = 0;;) {
    // Comparing counts, and not relying on the signal alone, lets a helper notice a batch
    // published while it was still opening fonts.
    wake_.wait(lock, [&] { return stopping_ || batches_ != seen; });
    if (stopping_) return;
    seen = batches_;
    const std::shared_ptr<Batch> batch = batch_;
    if (batch == nullptr) continue;
    lock.unlock();
    take(*batch, typesetter);
    lock.lock();
  }
}

}  // namespace quill
