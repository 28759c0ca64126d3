#include "server/http_server.h"

#include <malloc.h>
#include <netdb.h>
#include <strings.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace quill::server {
namespace {

using Clock = std::chrono::steady_clock;

/// A request that has waited this long for a worker is not begun: its client is about to give up, and a
/// sign-up that nobody hears of takes the name for nothing.
constexpr std::chrono::seconds kLongestWait{4};
/// How long a stopping server lets its last answers drain.
constexpr std::chrono::seconds kDrainTime{2};
constexpr rlim_t kMaxOpenFiles = 16384;
/// Each connection takes some 32 KiB while it is open. The allocator keeps what they leave among what is
/// still in use, so a burst of connections would keep its peak for good unless it is handed back. That is
/// worth a worker's moment once half of the most that were open, and at least this many, have closed.
constexpr int kFewestClosedForTrim = 256;

backend::Response overloaded() { return backend::failure(backend::kUnavailable, "The server is busy."); }

using Address = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Address resolve(const std::string& listen) {
  const std::size_t colon = std::min(listen.rfind(':'), listen.size());
  std::string host = listen.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string port = listen.substr(std::min(colon + 1, listen.size()));

  // getaddrinfo would wrap a port that is too large.
  const long number = std::strtol(port.c_str(), nullptr, 10);
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (number < 1 || number > UINT16_MAX || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) {
    throw std::invalid_argument("The address to listen on must be HOST:PORT, not " + listen);
  }
  return {found, freeaddrinfo};
}

/// Raises the limit on open files as far as is allowed, and leaves a share of it for the database.
unsigned affordableConnections() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min(files.rlim_max, kMaxOpenFiles);
  setrlimit(RLIMIT_NOFILE, &files);
  return files.rlim_cur * 3 / 4;
}

int socketOf(MHD_Connection* connection) {
  return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

const char* headerOf(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value != nullptr ? value : "";
}

MHD_Result addToQuery(void* request, MHD_ValueKind /*kind*/, const char* key, std::size_t keySize,
                      const char* value, std::size_t valueSize) {
  static_cast<backend::Request*>(request)->query[std::string(key, keySize)] =
      value != nullptr ? std::string(value, valueSize) : "";
  return MHD_YES;
}

backend::Request headOf(MHD_Connection* connection, const char* path, const char* method) {
  backend::Request request{
      .method = method, .path = path, .applicationKey = headerOf(connection, backend::kApplicationKeyHeader)};
  MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, addToQuery, &request);

  constexpr std::string_view kBearer = "Bearer ";
  const std::string authorisation = headerOf(connection, MHD_HTTP_HEADER_AUTHORIZATION);
  if (strncasecmp(authorisation.c_str(), kBearer.data(), kBearer.size()) == 0) {
    request.token = authorisation.substr(kBearer.size());
  }
  return request;
}

/// The library reads the first of several lengths, and lets chunks win over a length, but a proxy in front
/// may have read the body otherwise and taken the rest of it for a request of its own. HTTP has such
/// requests refused, with the connection closed.
bool lengthInDoubt(MHD_Connection* connection) {
  struct Framing {
    std::optional<std::string_view> length;
    bool inDoubt = false;
  } framing;
  const auto note = [](void* seen, MHD_ValueKind /*kind*/, const char* key, std::size_t /*keySize*/,
                       const char* value, std::size_t valueSize) {
    auto& [length, inDoubt] = *static_cast<Framing*>(seen);
    if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
      const std::string_view text(value != nullptr ? value : "", value != nullptr ? valueSize : 0);
      inDoubt = inDoubt || (length && *length != text);
      length = text;
    }
    return MHD_YES;
  };
  MHD_get_connection_values_n(connection, MHD_HEADER_KIND, note, &framing);
  const bool chunked =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr;
  return framing.inDoubt || (chunked && framing.length);
}

bool announcesTooMuch(MHD_Connection* connection) {
  return std::strtoull(headerOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH), nullptr, 10) >
         backend::kMaxBodyBytes;
}

MHD_Result respond(MHD_Connection* connection, backend::Response answer) {
  const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
      MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY),
      MHD_destroy_response);
  if (!response) return MHD_NO;
  if (!answer.body.empty())
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
  MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
  return MHD_queue_response(connection, answer.status, response.get());
}

}  // namespace

/// One request and its answer. While its connection is suspended it is the worker's.
struct HttpServer::Exchange {
  backend::Request request;
  backend::Response response;
  bool handedOver = false;
};

HttpServer::HttpServer(backend::Service& service, const HttpOptions& options)
    : service_(service),
      watchdog_(options.timeout),
      workers_(options.workers),
      passwordWorkers_((options.workers + 1) / 2) {
  const Address address = resolve(options.listen);
  unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
  if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
  // clang-format off
  daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, onRequest, this,
                             MHD_OPTION_SOCK_ADDR, address->ai_addr,
                             MHD_OPTION_CONNECTION_LIMIT, affordableConnections(),
                             MHD_OPTION_NOTIFY_CONNECTION, onConnection, this,
                             MHD_OPTION_NOTIFY_COMPLETED, onRequestEnded, this,
                             MHD_OPTION_END);
  // clang-format on
  if (daemon_ == nullptr)
    throw std::system_error(errno, std::generic_category(), "Cannot listen on " + options.listen);
}

// The library must not be stopped while a connection is suspended, so the workers go first.
HttpServer::~HttpServer() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  lock.unlock();
  workers_.reset();
  passwordWorkers_.reset();

  lock.lock();
  exchangeEnded_.wait_for(lock, kDrainTime, [this] { return unanswered_ == 0; });
  lock.unlock();
  MHD_stop_daemon(daemon_);
}

void HttpServer::onConnection(void* self, MHD_Connection* connection, void** /*state*/,
                              MHD_ConnectionNotificationCode event) {
  auto& server = *static_cast<HttpServer*>(self);
  if (event == MHD_CONNECTION_NOTIFY_STARTED) {
    server.watchdog_.watch(socketOf(connection));
    server.connectionsChanged(1);
  } else {
    server.watchdog_.forget(socketOf(connection));
    server.connectionsChanged(-1);
  }
}

// Called for the head, for each piece of the body, at the body's end, and again when the worker is done.
MHD_Result HttpServer::onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                 const char* /*version*/, const char* data, std::size_t* dataSize,
                                 void** state) {
  auto& server = *static_cast<HttpServer*>(self);
  if (*state == nullptr) {
    *state = new Exchange{headOf(connection, path, method)};  // Until onRequestEnded.
    // An answer now also stops the library from reading on, so whatever the client sent next is dropped.
    if (lengthInDoubt(connection))
      return respond(connection,
                     backend::failure(backend::kBadRequest, "The length of the body is in doubt."));
    return announcesTooMuch(connection) ? respond(connection, backend::bodyTooLarge()) : MHD_YES;
  }
  auto& exchange = *static_cast<Exchange*>(*state);
  if (*dataSize > 0) {
    // One byte too many is enough for the service to refuse it.
    std::string& body = exchange.request.body;
    body.append(data, std::min(*dataSize, backend::kMaxBodyBytes + 1 - body.size()));
    *dataSize = 0;
    return MHD_YES;
  }
  if (!exchange.handedOver)
    return server.handOver(connection, exchange) ? MHD_YES : respond(connection, overloaded());
  server.watchdog_.watch(socketOf(connection));
  return respond(connection, std::move(exchange.response));
}

void HttpServer::onRequestEnded(void* self, MHD_Connection* /*connection*/, void** state,
                                MHD_RequestTerminationCode /*reason*/) {
  auto& server = *static_cast<HttpServer*>(self);
  const std::unique_ptr<Exchange> exchange(static_cast<Exchange*>(*state));
  if (!exchange || !exchange->handedOver) return;
  const std::lock_guard lock(server.mutex_);
  if (--server.unanswered_ == 0) server.exchangeEnded_.notify_one();
}

bool HttpServer::handOver(MHD_Connection* connection, Exchange& exchange) {
  const std::lock_guard lock(mutex_);
  if (stopping_) return false;
  ++unanswered_;
  exchange.handedOver = true;
  watchdog_.forget(socketOf(connection));
  MHD_suspend_connection(connection);

  WorkerPool& pool = backend::Service::hashesPassword(exchange.request) ? *passwordWorkers_ : *workers_;
  pool.add([this, connection, &exchange, latestStart = Clock::now() + kLongestWait] {
    exchange.response =
        stopping() || Clock::now() > latestStart ? overloaded() : service_.handle(exchange.request);
    MHD_resume_connection(connection);
  });
  return true;
}

void HttpServer::connectionsChanged(int change) {
  const std::lock_guard lock(mutex_);
  openConnections_ += change;
  peakConnections_ = std::max(peakConnections_, openConnections_);
  const int closed = peakConnections_ - openConnections_;
  if (stopping_ || trimming_ || closed < kFewestClosedForTrim || closed < peakConnections_ / 2) return;
  peakConnections_ = openConnections_;
  trimming_ = true;
  workers_->add([this] {
    malloc_trim(0);
    const std::lock_guard lock(mutex_);
    trimming_ = false;
  });
}

bool HttpServer::stopping() {
  const std::lock_guard lock(mutex_);
  return stopping_;
}

}  // namespace quill::server
