/*
 * Sends a request to the hosted server with libcurl and returns its status and body. The
 * constructor settles whether the endpoint is allowed and whether it is on loopback, which later
 * decides about the network check and proxies. `send` builds an easy handle per request and lets
 * `Curl` drive it, so that `giveUp` is asked between short waits. An HTTP error status is still a
 * response; an empty result means that no complete answer came.
 */
#include "host/backend/http_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <vector>

#include "host/c_handle.h"
#include "platform/log.h"

namespace quill {
namespace {

/// Far more than the longest list of records.
constexpr std::size_t kMaxAnswerBytes = 1 << 20;
/// How often a waiting request looks whether to give up.
constexpr int kPollMilliseconds = 20;

/// Empty when `url` is malformed or lacks the part.
std::string partOf(const std::string& url, CURLUPart part) {
  const CHandle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
    return {};
  }
  // The temporary handle lives until the end of the statement, so the text is copied into the
  // string before it is freed.
  return CHandle<char, curl_free>(text).get();
}

bool isLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // The match is exact, so a longer name that merely starts with `localhost` is refused. libcurl
  // gives an IPv6 host with its brackets.
  return host == "localhost" || host == "[::1]";
}

bool anyNetworkIsUp() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // No telling, so let the request find out.
  const CHandle<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    // An interface may have no address at all.
    const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Masking both flags and comparing with one asks for running and not loopback in a single
    // test.
    const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

std::string targetOf(const backend::Request& request) {
  std::string target = backend::percentEncoded(request.path);
  // The first pair follows '?', the later ones '&': a=1 and b=2 give `?a=1&b=2`.
  char separator = '?';
  for (const auto& [name, value] : request.query) {
    target += separator + backend::percentEncoded(name) + '=' + backend::percentEncoded(value);
    separator = '&';
  }
  return target;
}

std::size_t appendToAnswer(char* data, std::size_t /*one*/, std::size_t size, void* answer) {
  auto& body = *static_cast<std::string*>(answer);
  // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so an
  // oversized answer fails as a whole instead of arriving cut short.
  if (body.size() + size > kMaxAnswerBytes) return 0;
  body.append(data, size);
  return size;
}

}  // namespace

/// libcurl and its cache of connections. The multi interface is used because it can be left at any moment.
class HttpTransport::Curl {
 public:
  Curl() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw FatalError("libcurl cannot start.");
    multi_.reset(curl_multi_init());
  }
  ~Curl() {
    // Must go before the global cleanup; left to the member's own destructor, it would go after
    // it.
    multi_.reset();
    curl_global_cleanup();
  }

  CURLcode perform(CURL* transfer, const GiveUp& giveUp) {
    if (curl_multi_add_handle(multi_.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    int running = 0;
    while (curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0 && !giveUp()) {
      // Returns as soon as a socket has something to do, and otherwise after 20 ms, so `giveUp` is
      // asked again soon even when the server is silent.
      curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    // A transfer that was given up has left no message, and is reported as timed out. The result
    // is copied out before the handle is removed, since the message does not outlive that.
    const CURLMsg* ending = curl_multi_info_read(multi_.get(), &unread);
    const CURLcode result = ending != nullptr ? ending->data.result : CURLE_OPERATION_TIMEDOUT;
    // Only the transfer leaves; the multi handle keeps the connection for the next request.
    curl_multi_remove_handle(multi_.get(), transfer);
    return result;
  }

 private:
  CHandle<CURLM, curl_multi_cleanup> multi_;
};

HttpTransport::HttpTransport(std::string endpoint, std::string applicationKey)
    : endpoint_(std::move(endpoint)),
      applicationKey_(std::move(applicationKey)),
      onLoopback_(isLoopback(partOf(endpoint_, CURLUPART_HOST))),
      curl_(std::make_unique<Curl>()) {
  // A malformed URL gives an empty scheme and is refused with the rest.
  const std::string scheme = partOf(endpoint_, CURLUPART_SCHEME);
  if (scheme != "https" && !(scheme == "http" && onLoopback_)) {
    throw FatalError("The backend endpoint must be an https:// URL, or http:// on loopback: " + endpoint_);
  }
  while (endpoint_.ends_with('/')) endpoint_.pop_back();
}

HttpTransport::~HttpTransport() = default;

bool HttpTransport::reachable() const { return onLoopback_ || anyNetworkIsUp(); }

std::optional<backend::Response> HttpTransport::send(const backend::Request& request, const GiveUp& giveUp) {
  std::vector<std::string> lines{"Content-Type: application/json",
                                 std::string(backend::kApplicationKeyHeader) + ": " + applicationKey_};
  if (!request.token.empty()) lines.push_back("Authorization: Bearer " + request.token);
  curl_slist* list = nullptr;
  // libcurl copies each line, so `lines` need not outlive the list.
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  const CHandle<curl_slist, curl_slist_free_all> headers(list);

  backend::Response response;
  const CHandle<CURL, curl_easy_cleanup> transfer(curl_easy_init());
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
  set(CURLOPT_URL, (endpoint_ + targetOf(request)).c_str());
  set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_WRITEFUNCTION, &appendToAnswer);
  set(CURLOPT_WRITEDATA, &response.body);
  set(CURLOPT_NOSIGNAL, 1L);
  // Giving up must not wait for a name look-up that hangs.
  set(CURLOPT_QUICK_EXIT, 1L);
  // Keeps a proxy set in the environment from being asked for an address on this machine.
  if (onLoopback_) set(CURLOPT_NOPROXY, "*");
  // libcurl keeps the pointer to the body without copying it; `request` outlives the transfer, so
  // it stays valid.
  if (!request.body.empty()) {
    set(CURLOPT_POSTFIELDS, request.body.data());
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  }

  if (const CURLcode result = curl_->perform(transfer.get(), giveUp); result != CURLE_OK) {
    logError("Backend at " + endpoint_ + ": " + curl_easy_strerror(result));
    return std::nullopt;
  }
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  return response;
}

}  // namespace quill
