#include "support/postgres_server.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>

namespace quill::test {
namespace {

/// Debian keeps the server's programs off the search path, in a folder for each version.
std::filesystem::path programFolder() {
  std::error_code absent;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", absent)) {
    if (exists(version.path() / "bin/initdb")) return version.path() / "bin";
  }
  throw std::runtime_error("PostgreSQL is not installed; run tools/install-packages.sh tests");
}

}  // namespace

PostgresServer::PostgresServer() {
  if (geteuid() == 0) {  // PostgreSQL refuses to run as root.
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || chown(folder_.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
      throw std::runtime_error("Cannot give a folder to the user nobody");
    }
    user_ = {nobody->pw_uid, nobody->pw_gid};
  }
  Daemon initdb(
      command("initdb", {"--username=quill", "--auth=trust", "--encoding=UTF8", "--no-locale", "--no-sync"}));
  if (initdb.wait() != 0) throw std::runtime_error("initdb failed:\n" + initdb.log());
  start();
}

PostgresServer::~PostgresServer() { stop(); }

std::string PostgresServer::url() const {
  return "postgresql://quill@/postgres?port=5432&host=" + folder_.path().string();
}

void PostgresServer::start() {
  // No test cuts the machine's power, so syncing would only cost time.
  daemon_.emplace(command("postgres", {"-k", folder_.path(), "--port=5432",
                                       "--listen_addresses=", "--fsync=off", "--shared_buffers=16MB"}));
  daemon_->waitUntil([this] { return PQping(url().c_str()) == PQPING_OK; });
}

void PostgresServer::stop() {
  thaw();  // A frozen server would never hear the signal.
  daemon_->signal(SIGQUIT);
  daemon_->wait();
}

void PostgresServer::freeze() { daemon_->freezeFamily(); }

void PostgresServer::thaw() { daemon_->thawFamily(); }

Daemon::Command PostgresServer::command(const std::string& program,
                                        std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {programFolder() / program, "-D", folder_.path() / "data"});
  return {.arguments = std::move(arguments), .log = folder_.path() / "postgres.log", .user = user_};
}

}  // namespace quill::test
