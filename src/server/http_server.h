#pragma once

#include <microhttpd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "backend/service.h"
#include "backend/socket_watchdog.h"
#include "server/worker_pool.h"

namespace quill::server {

struct HttpOptions {
  /// HOST:PORT, with an IPv6 address in brackets.
  std::string listen;
  /// For ordinary requests. Half as many again hash passwords.
  unsigned workers = 0;
  /// How long a client may take to send a request, or to read its answer.
  std::chrono::seconds timeout{};
};

/// Serves a Service over HTTP. One thread minds all the sockets and never waits, so slow clients cost
/// nothing. Whole requests go to workers, and those that hash a password to workers of their own, so that a
/// rush of logins neither holds up the ranking nor takes memory without bound.
class HttpServer {
 public:
  /// Listens at once; throws if it cannot.
  HttpServer(backend::Service& service, const HttpOptions& options);
  /// Finishes the requests that are being worked on and answers the others with 503.
  ~HttpServer();

 private:
  struct Exchange;

  static void onConnection(void* self, MHD_Connection* connection, void** /*state*/,
                           MHD_ConnectionNotificationCode event);
  static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                              const char* /*version*/, const char* data, std::size_t* dataSize, void** state);
  static void onRequestEnded(void* self, MHD_Connection* /*connection*/, void** state,
                             MHD_RequestTerminationCode /*reason*/);

  /// Has a worker answer `exchange`. False when the server is stopping.
  bool handOver(MHD_Connection* connection, Exchange& exchange);
  /// Counts the connections that are open, and hands memory back once many of them have closed.
  void connectionsChanged(int change);
  bool stopping();

  backend::Service& service_;
  backend::SocketWatchdog watchdog_;
  std::optional<WorkerPool> workers_;
  std::optional<WorkerPool> passwordWorkers_;

  std::mutex mutex_;
  std::condition_variable exchangeEnded_;
  bool stopping_ = false;
  /// Exchanges that were handed over and whose answer has not gone out yet.
  int unanswered_ = 0;
  int openConnections_ = 0;
  /// The most that were open at once since memory was last handed back.
  int peakConnections_ = 0;
  bool trimming_ = false;

  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace quill::server
