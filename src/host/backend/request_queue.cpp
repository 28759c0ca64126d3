#include "host/backend/request_queue.h"

namespace quill {
namespace {

constexpr std::chrono::milliseconds kGraceOnQuit{250};

}  // namespace

RequestQueue::RequestQueue(std::chrono::milliseconds timeout)
    : timeout_(timeout), thread_([this] { run(); }) {}

RequestQueue::~RequestQueue() {
  {
    const std::lock_guard lock(mutex_);
    quitAt_ = Clock::now();
  }
  changed_.notify_one();
  thread_.join();
}

void RequestQueue::add(Job job) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(job), Clock::now() + timeout_});
  changed_.notify_one();
}

void RequestQueue::dispatch() {
  std::unique_lock lock(mutex_);
  // One at a time, so that an ending that throws loses no other; and only those that are here now, so that
  // endings that make new requests cannot hold the frame.
  for (std::size_t left = ended_.size(); left > 0 && !ended_.empty(); --left) {
    const Job job = std::move(ended_.front());
    ended_.pop_front();
    lock.unlock();
    job.ending();
    lock.lock();
  }
}

bool RequestQueue::busy() const {
  const std::lock_guard lock(mutex_);
  return !waiting_.empty();
}

void RequestQueue::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !waiting_.empty() || quitAt_; });
    if (waiting_.empty()) return;
    Waiting& next = waiting_.front();
    lock.unlock();
    next.job.work([&] { return shouldGiveUp(next); });
    lock.lock();
    ended_.push_back(std::move(next.job));
    waiting_.pop_front();
  }
}

bool RequestQueue::shouldGiveUp(const Waiting& waiting) const {
  const std::lock_guard lock(mutex_);
  const Clock::time_point now = Clock::now();
  if (quitAt_ && (!waiting.job.finishOnQuit || now >= *quitAt_ + kGraceOnQuit)) return true;
  return now >= waiting.deadline;
}

}  // namespace quill
