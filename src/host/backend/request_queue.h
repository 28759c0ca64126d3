#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "host/backend/transport.h"

namespace quill {

/// Runs requests one after another on a thread of its own, and hands their endings back to the main thread.
class RequestQueue {
 public:
  struct Job {
    /// Runs on the queue's thread. It is called even when its time is up already.
    std::function<void(const Transport::GiveUp&)> work;
    /// Runs afterwards, from `dispatch`.
    std::function<void()> ending;
    /// Whether the work is still worth a moment when the game quits.
    bool finishOnQuit = false;
  };

  /// `timeout` counts from `add`, so that a silent server fails a row of requests together.
  explicit RequestQueue(std::chrono::milliseconds timeout);
  /// Runs no ending, and has the work give up within a quarter of a second.
  ~RequestQueue();

  void add(Job job);
  void dispatch();
  /// Whether the work of any job is still to be done.
  bool busy() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Waiting {
    Job job;
    Clock::time_point deadline;
  };

  void run();
  bool shouldGiveUp(const Waiting& waiting) const;

  const std::chrono::milliseconds timeout_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  /// The first is the one being worked on.
  std::deque<Waiting> waiting_;
  std::deque<Job> ended_;
  std::optional<Clock::time_point> quitAt_;
  std::thread thread_;
};

}  // namespace quill
