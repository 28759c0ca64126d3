#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quill::server {

/// Threads that run jobs in the order they came. Destroying it runs the jobs that are left.
class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads);

  void add(std::function<void()> job);

 private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;
};

}  // namespace quill::server
