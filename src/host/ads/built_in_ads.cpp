/*
 * Takes one video through not loaded, loading, loaded, showing and back, with a worker thread for
 * what happens later. `load` and `close` change the state and post a job; `work` runs the jobs in
 * order, and they report through `raise`. One mutex guards all the changing state, and one
 * condition variable wakes both the worker and `catchUp`.
 */
#include "host/ads/built_in_ads.h"

namespace quill {

// `thread_` is declared last, so the other members exist before `work` starts.
BuiltInAds::BuiltInAds(Pace pace) : pace_(pace), thread_([this] { work(); }) {}

BuiltInAds::~BuiltInAds() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The job in progress is finished first; those still queued are dropped.
  thread_.join();
}

void BuiltInAds::initialize(const std::string& appIdentifier) {
  const std::lock_guard lock(mutex_);
  initialized_ = !appIdentifier.empty();
}

void BuiltInAds::catchUp() {
  std::unique_lock lock(mutex_);
  if (jobs_.empty()) return;
  catchingUp_ = true;
  changed_.notify_all();
  // Not for use in a handler: the job that runs it would still be in the queue, and the wait would
  // never end.
  changed_.wait(lock, [this] { return jobs_.empty(); });
  catchingUp_ = false;
}

void BuiltInAds::setVideoAvailable(bool available) {
  const std::lock_guard lock(mutex_);
  available_ = available;
}

void BuiltInAds::load(const std::string& adUnit) {
  const std::lock_guard lock(mutex_);
  if (state_ != State::kNotLoaded) return;
  state_ = State::kLoading;
  // `found` is settled now, so a later `setVideoAvailable` doesn't affect this load.
  post([this, found = initialized_ && available_ && !adUnit.empty()] { finishLoad(found); });
}

bool BuiltInAds::isLoaded() const {
  const std::lock_guard lock(mutex_);
  return state_ == State::kLoaded;
}

void BuiltInAds::show() {
  const std::lock_guard lock(mutex_);
  if (state_ == State::kLoaded) state_ = State::kShowing;
}

void BuiltInAds::addHandler(Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_.push_back(std::move(handler));
}

bool BuiltInAds::showing() const {
  const std::lock_guard lock(mutex_);
  return state_ == State::kShowing;
}

void BuiltInAds::close(bool watchedToEnd) {
  const std::lock_guard lock(mutex_);
  if (state_ != State::kShowing) return;
  // Reset before the events go out, so that a handler can call `load` straight away.
  state_ = State::kNotLoaded;
  post([this, watchedToEnd] {
    if (watchedToEnd) raise(Event::kRewarded);
    raise(Event::kClosed);
  });
}

void BuiltInAds::post(std::function<void()> job) {
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void BuiltInAds::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock,
                  [this] { return stopping_ || (!jobs_.empty() && (pace_ == Pace::kFree || catchingUp_)); });
    if (stopping_) return;

    // The emptied entry keeps its place, so `catchUp` can't see an empty queue while the job runs.
    const std::function<void()> job = std::move(jobs_.front());
    // The jobs lock the mutex themselves and would deadlock if it were still held.
    lock.unlock();
    job();
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}

void BuiltInAds::finishLoad(bool found) {
  {
    const std::lock_guard lock(mutex_);
    state_ = found ? State::kLoaded : State::kNotLoaded;
  }
  // Success raises no event; it shows in `isLoaded`.
  if (!found) raise(Event::kFailedToLoad);
}

void BuiltInAds::raise(Event event) {
  // Handlers run without the lock, so that one may call back into the client.
  std::unique_lock lock(mutex_);
  // A handler added during the loop goes into `handlers_`, not this copy, and first hears the next
  // event.
  const std::vector<Handler> handlers = handlers_;
  lock.unlock();
  for (const Handler& handler : handlers) handler(event);
}

}  // namespace quill
