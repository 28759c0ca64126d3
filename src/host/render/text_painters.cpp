/*
 * Fills the outlines of texts on helper threads and the calling thread together. `paint` publishes
 * a batch, produces its outlines one by one, then joins the helpers in `take` until each picture
 * is done. `mutex_` guards the batch's counters and the choice of batch; `wake_` announces a new
 * batch or the end, and `progress_` reports changes within one.
 */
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
    // Set under the lock, so that a helper about to sleep cannot miss it.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

// One core is left to the caller: 4 usable cores give 3 helpers if `most` allows, and 1 core, or a
// failed query, gives none.
int TextPainters::helpersFor(int most) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(count - 1, 0, most);
}

std::vector<TextPicture> TextPainters::paint(std::size_t count,
                                             const std::function<TextOutline(std::size_t)>& outline) {
  const auto batch = std::make_shared<Batch>(count);
  const bool helped = !threads_.empty() && count > 1;
  if (helped) {
    {
      const std::scoped_lock lock(mutex_);
      batch_ = batch;
      ++batches_;
    }
    // A helper that is not woken takes the batch, if any is left of it, at its next wake.
    for (std::size_t i = 0; i < std::min(count - 1, threads_.size()); ++i) wake_.notify_one();
  }
  try {
    for (std::size_t i = 0; i < count; ++i) {
      // Runs without the lock, so helpers can fill earlier outlines meanwhile.
      TextOutline set = outline(i);
      const std::scoped_lock lock(mutex_);
      batch->outlines[i].emplace(std::move(set));
      ++batch->ready;
      progress_.notify_one();
    }
  } catch (...) {
    // The helpers leave what is left of the batch, and finish what they hold for nobody.
    const std::scoped_lock lock(mutex_);
    batch->next = count;
    if (batch_ == batch) batch_.reset();
    progress_.notify_all();
    throw;
  }

  std::unique_lock lock(mutex_);
  take(*batch, lock);
  // Nothing is left to claim, but helpers may still be filling what they took.
  progress_.wait(lock, [&] { return batch->done == count; });
  if (batch_ == batch) batch_.reset();
  lock.unlock();

  std::vector<TextPicture> pictures;
  pictures.reserve(count);
  for (std::optional<TextPicture>& picture : batch->pictures) pictures.push_back(std::move(*picture));
  return pictures;
}

// Needs the lock held and returns with it held. Each index is claimed under the lock, so just one
// thread fills it.
void TextPainters::take(Batch& batch, std::unique_lock<std::mutex>& lock) {
  const std::size_t count = batch.outlines.size();
  while (true) {
    progress_.wait(lock, [&] { return batch.next < batch.ready || batch.next == count; });
    if (batch.next == count) return;
    const std::size_t at = batch.next++;
    // The others wait for an outline that will not come.
    if (batch.next == count) progress_.notify_all();
    lock.unlock();
    TextPicture picture = batch.outlines[at]->filled();
    lock.lock();
    batch.pictures[at].emplace(std::move(picture));
    if (++batch.done == count) progress_.notify_all();
  }
}

void TextPainters::help() {
  std::unique_lock lock(mutex_);
  for (long seen = 0;;) {
    wake_.wait(lock, [&] { return stopping_ || batches_ != seen; });
    if (stopping_) return;
    // Counting batches lets a late helper skip those it missed; if the current one is already
    // over, `batch_` is null and it sleeps again. Its own shared pointer keeps the batch alive
    // should `paint` leave by an exception.
    seen = batches_;
    if (const std::shared_ptr<Batch> batch = batch_) take(*batch, lock);
  }
}

}  // namespace quill
