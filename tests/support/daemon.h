#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quill::test {

/// A program running in the background, with its output appended to a file. It dies with this object, and
/// with the test if that crashes.
class Daemon {
 public:
  struct User {
    uid_t uid;
    gid_t gid;
  };
  struct Command {
    /// The first is the program's path.
    std::vector<std::string> arguments;
    std::filesystem::path log;
    /// NAME=VALUE, ahead of the test's own environment.
    std::vector<std::string> environment;
    std::optional<User> user;
  };

  explicit Daemon(Command command);
  ~Daemon();
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  void signal(int number);
  /// Returns once it stands still. SIGCONT lets it go on.
  void freeze();
  /// The same for the program and the processes it has started, which may have left its group.
  void freezeFamily();
  void thawFamily();
  /// Waits for its end. Returns the exit code, or 128 plus the signal that killed it.
  int wait();
  /// Throws, quoting the log, if the program ends or five minutes pass before `ready` holds.
  void waitUntil(const std::function<bool()>& ready);
  std::string log() const;
  /// How much of its memory is in RAM.
  std::size_t residentBytes() const;

 private:
  bool ended(int waitFlags);

  std::filesystem::path log_;
  pid_t pid_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace quill::test
