/*
 * Runs the real server program as a daemon and steers it by signals. Its port, folder and options
 * outlive each process, so start() after stop() or kill() brings up a server on the same address
 * and database.
 */
#include "support/backend_server.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/real_program.h"

namespace quill::test {

BackendServer::BackendServer(std::string database, std::vector<std::string> options)
    : database_(std::move(database)), options_(std::move(options)) {
  if (database_.empty()) database_ = "sqlite:" + (folder_.path() / "server.sqlite").string();
  start();
}

BackendServer::~BackendServer() {
  if (running_) stop();
}

std::string BackendServer::program() { return builtProgram("quillgems-server"); }

void BackendServer::start() {
  Daemon::Command command{.arguments = {program(), "--listen", address()},
                          .log = folder_.path() / "server.log",
                          .environment = {"QUILLGEMS_DATABASE=" + database_}};
  command.arguments.insert(command.arguments.end(), options_.begin(), options_.end());
  daemon_.emplace(std::move(command));
  // Ready means that the port takes a connection; waitUntil throws if the program ends first.
  daemon_->waitUntil([this] { return RawConnection(port()).connected(); });
  running_ = true;
}

void BackendServer::stop() {
  // A stopped process does not act on SIGTERM until it is continued, so without this the wait
  // below would not end.
  thaw();
  daemon_->signal(SIGTERM);
  // The sanitizers report through the exit code too.
  EXPECT_EQ(daemon_->wait(), 0) << log();
  running_ = false;
}

void BackendServer::kill() {
  daemon_->signal(SIGKILL);
  // The exit code is ignored, since a killed process cannot report a clean end.
  daemon_->wait();
  running_ = false;
}

void BackendServer::freeze() { daemon_->freeze(); }

void BackendServer::thaw() { daemon_->signal(SIGCONT); }

}  // namespace quill::test
