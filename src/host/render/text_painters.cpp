#include "host/render/text_painters.h"

#include <sched.h>

#include <algorithm>

namespace quill {

TextPainters::TextPainters(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { help(); });
}

TextPainters::~TextPainters() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int TextPainters::helpersFor(int most) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(count - 1, 0, most);
}

std::vector<TextPicture> TextPainters::paint(std::span<const TextOutline> outlines) {
  const auto batch = std::make_shared<Batch>();
  batch->outlines = outlines;
  batch->pictures.resize(outlines.size());
  const bool helped = !threads_.empty() && outlines.size() > 1;
  if (helped) {
    {
      const std::scoped_lock lock(mutex_);
      batch_ = batch;
      ++batches_;
    }
    // A helper that is not woken takes the batch, if any is left of it, at its next wake.
    for (std::size_t i = 0; i < std::min(outlines.size() - 1, threads_.size()); ++i) wake_.notify_one();
  }
  take(*batch);
  if (helped) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return batch->done == outlines.size(); });
    batch_.reset();
  }

  std::vector<TextPicture> pictures;
  pictures.reserve(outlines.size());
  for (std::optional<TextPicture>& picture : batch->pictures) pictures.push_back(std::move(*picture));
  return pictures;
}

void TextPainters::take(Batch& batch) {
  std::size_t done = 0;
  for (std::size_t at = batch.next++; at < batch.outlines.size(); at = batch.next++) {
    batch.pictures[at] = batch.outlines[at].filled();
    ++done;
  }
  if (done == 0) return;
  const std::scoped_lock lock(mutex_);
  batch.done += done;
  if (batch.done == batch.outlines.size()) finished_.notify_all();
}

void TextPainters::help() {
  std::unique_lock lock(mutex_);
  for (long seen = 0;;) {
    wake_.wait(lock, [&] { return stopping_ || batches_ != seen; });
    if (stopping_) return;
    seen = batches_;
    const std::shared_ptr<Batch> batch = batch_;
    if (batch == nullptr) continue;
    lock.unlock();
    take(*batch);
    lock.lock();
  }
}

}  // namespace quill
