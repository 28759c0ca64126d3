/*
 * Chooses between the two transports by whether `backendUrl` is empty and wraps either in the same
 * ServiceClient, so callers see one interface and one way of reporting errors wherever the service
 * runs.
 */
#include "host/backend/make_backend.h"

#include "host/backend/built_in_transport.h"
#include "host/backend/http_transport.h"
#include "host/backend/service_client.h"

namespace quill {

std::unique_ptr<BackendClient> makeBackend(const Settings& settings, const std::filesystem::path& userFolder,
                                           backend::PasswordCost passwordCost) {
  if (settings.backendUrl.empty()) {
    return std::make_unique<ServiceClient>(
        std::make_unique<BuiltInTransport>(userFolder / kBackendFileName, passwordCost));
  }
  return std::make_unique<ServiceClient>(
      std::make_unique<HttpTransport>(settings.backendUrl, settings.applicationKey));
}

}  // namespace quill
