#pragma once

#include <optional>
#include <string>

#include "support/daemon.h"
#include "support/temp_folder.h"

namespace quill::test {

/// A real, empty PostgreSQL in a temporary folder, reached through a socket in that folder. It is ready when
/// the constructor returns, which takes a second or two. Under root it runs as `nobody`.
class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();

  /// For a BackendServer.
  std::string url() const;

  /// As abruptly as a crash: the next start has to recover from the write-ahead log.
  void stop();
  void start();

  /// Stops every process of it with SIGSTOP, as a network partition would leave it: its sockets take what
  /// is sent but nothing comes back.
  void freeze();
  void thaw();

 private:
  Daemon::Command command(const std::string& program, std::vector<std::string> arguments) const;

  TempFolder folder_;
  std::optional<Daemon::User> user_;
  std::optional<Daemon> daemon_;
};

}  // namespace quill::test
