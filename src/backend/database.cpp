#include "backend/database.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "backend/protocol.h"

namespace quill::backend {
namespace {

constexpr std::string_view kSqliteScheme = "sqlite:";

/// A server that has vanished from the network must not hold a worker for the minutes that TCP would wait.
constexpr const char* kPostgresDefaults =
    "connect_timeout=3&tcp_user_timeout=5000&keepalives_idle=5&keepalives_interval=1&client_encoding=UTF8";

/// Ours go first, so that the URL's own parameters win.
std::string withDefaults(const std::string& url) {
  const std::size_t query = std::min(url.find('?'), url.size());
  std::string result = url.substr(0, query) + '?' + kPostgresDefaults;
  if (query + 1 < url.size()) result += '&' + url.substr(query + 1);
  return result;
}

bool postgresAccepts(const std::string& url) {
  using Options = std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>;
  // SOCI cuts its connection strings at spaces.
  return url.find(' ') == std::string::npos && Options(PQconninfoParse(url.c_str(), nullptr), PQconninfoFree);
}

}  // namespace

DatabaseUrl::DatabaseUrl(const std::string& url) {
  if (url.starts_with(kSqliteScheme) && url.size() > kSqliteScheme.size()) {
    file_ = std::filesystem::absolute(url.substr(kSqliteScheme.size()));
    // As a URI, because SOCI gives a meaning to spaces, quotes and equals signs in a plain path.
    connectString_ = "file://" + percentEncoded(file_.string());
  } else if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
    connectString_ = withDefaults(url);
    if (!postgresAccepts(connectString_)) throw std::invalid_argument("The PostgreSQL URL is malformed.");
  } else {
    throw std::invalid_argument("The database must be sqlite:PATH or postgresql://...");
  }
}

}  // namespace quill::backend
