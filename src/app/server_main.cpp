#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>

#include "backend/service.h"
#include "server/http_server.h"

namespace {

using namespace quill;

/// A database that has frozen cannot keep the server from stopping for longer than this.
constexpr unsigned kLongestStopSeconds = 15;

struct Options {
  std::string listen = "127.0.0.1:8080";
  std::string database;
  std::string applicationKey;
  unsigned workers = 8;
  int timeoutSeconds = 10;
};

void describe(CLI::App& app, Options& options) {
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", options.listen, "Where to serve plain HTTP; leave TLS to a reverse proxy")
      ->type_name("HOST:PORT");
  app.add_option("--database", options.database, "sqlite:PATH or postgresql://USER:PASSWORD@HOST/NAME")
      ->type_name("URL")
      ->envname("QUILLGEMS_DATABASE")
      ->required();
  app.add_option("--app-key", options.applicationKey, "Refuse requests without this X-Application-Key")
      ->type_name("KEY");
  app.add_option("--workers", options.workers, "Threads for requests; half as many again hash passwords")
      ->check(CLI::Range(1, 256));
  app.add_option("--timeout", options.timeoutSeconds, "Seconds after which idle and slow clients are dropped")
      ->check(CLI::Range(1, 3600));
}

/// At most one line a second: in an outage every request fails.
void logFault(const std::exception& fault) {
  static std::atomic<std::time_t> lastLogged = 0;
  const std::time_t now = std::time(nullptr);
  if (lastLogged.exchange(now) != now) spdlog::error("{}", fault.what());
}

int serve(const Options& options) {
  // Before any thread starts, so that all inherit the mask and the signals wait for sigwait.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  const backend::DatabaseUrl database(options.database);
  backend::Service service(database, {.applicationKey = options.applicationKey, .onFault = logFault});
  // This creates the tables. A database server may come up later; a file that cannot be opened will not.
  if (service.handle({.method = "GET", .path = backend::kHealthPath}).status != backend::kOk) {
    if (database.isSqlite()) throw std::runtime_error("Cannot use " + database.file().string());
    spdlog::warn("Answering 503 until the database is available");
  }

  const server::HttpServer http(
      service, {options.listen, options.workers, std::chrono::seconds(options.timeoutSeconds)});
  spdlog::info("Listening on {}", options.listen);
  int received = 0;
  sigwait(&stopSignals, &received);
  spdlog::info("Stopping");
  alarm(kLongestStopSeconds);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The account and ranking server of Quill Gems.", "quillgems-server");
  Options options;
  describe(app, options);
  CLI11_PARSE(app, argc, argv);

  spdlog::set_default_logger(spdlog::stderr_logger_mt("server"));
  try {
    return serve(options);
  } catch (const std::exception& error) {
    spdlog::critical("{}", error.what());
    return EXIT_FAILURE;
  }
}
