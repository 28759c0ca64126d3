/*
 * Starts the service on the first request and passes each request straight to it. A fault reported
 * during a request may mark the file as damaged; `send` then drops the service and renames the
 * file, and the next request starts on a new one.
 */
#include "host/backend/built_in_transport.h"

#include "platform/log.h"

namespace quill {

BuiltInTransport::BuiltInTransport(const std::filesystem::path& file, backend::PasswordCost passwordCost)
    : database_(backend::DatabaseUrl::sqliteOfThisProcess(file)), passwordCost_(passwordCost) {}

std::optional<backend::Response> BuiltInTransport::send(const backend::Request& request,
                                                        const GiveUp& /*giveUp*/) {
  if (!service_) startService();
  backend::Response response = service_->handle(request);
  // Waits until `handle` has returned, because the fault is reported from inside the service that
  // is destroyed here. The caller still gets that service's response.
  if (fileDamaged_) setDamagedFileAside();
  return response;
}

void BuiltInTransport::startService() {
  std::error_code ignored;  // Opening the file reports it.
  std::filesystem::create_directories(database_.file().parent_path(), ignored);

  const auto onFault = [this](const std::exception& fault) {
    logError(std::string("Built-in backend: ") + fault.what());
    const auto* error = dynamic_cast<const backend::DatabaseError*>(&fault);
    fileDamaged_ = error != nullptr && error->fileDamaged();
  };
  service_.emplace(database_, backend::ServiceOptions{.passwordCost = passwordCost_, .onFault = onFault});
}

void BuiltInTransport::setDamagedFileAside() {
  service_.reset();
  fileDamaged_ = false;
  const std::string file = database_.file();
  logError("Built-in backend: starting afresh; the old file is kept as " + file + ".damaged");
  // `backend.sqlite-wal` becomes `backend.sqlite.damaged-wal`, the name SQLite looks for beside
  // the renamed database.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code ignored;  // The first two are seldom there.
    std::filesystem::rename(file + suffix, file + ".damaged" + suffix, ignored);
  }
}

}  // namespace quill
