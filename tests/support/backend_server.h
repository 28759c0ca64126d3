#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/daemon.h"
#include "support/loopback.h"
#include "support/temp_folder.h"

namespace quill::test {

/// A real quillgems-server on a port of its own, which it keeps over restarts. It is listening when the
/// constructor returns. The test fails unless it stops cleanly in the end.
class BackendServer {
 public:
  /// With no `database` it gets a SQLite file of its own. `options` are added to its command line.
  explicit BackendServer(std::string database = "", std::vector<std::string> options = {});
  ~BackendServer();

  static std::string program();

  int port() const { return port_.number(); }
  /// For `Settings::backendUrl`.
  std::string url() const { return "http://" + address(); }
  std::string log() const { return daemon_->log(); }
  std::size_t residentBytes() const { return daemon_->residentBytes(); }

  /// With SIGTERM.
  void stop();
  /// With SIGKILL.
  void kill();
  /// Again, after either.
  void start();

  /// A frozen server takes connections but never answers.
  void freeze();
  void thaw();

 private:
  std::string address() const { return "127.0.0.1:" + std::to_string(port()); }

  TempFolder folder_;
  ReservedPort port_;
  std::string database_;
  std::vector<std::string> options_;
  std::optional<Daemon> daemon_;
  bool running_ = false;
};

}  // namespace quill::test
