#pragma once

#include <filesystem>
#include <memory>

#include "backend/secrets.h"
#include "platform/backend_client.h"
#include "platform/settings.h"

namespace quill {

/// The built-in backend's database, in the user's folder.
inline constexpr const char* kBackendFileName = "backend.sqlite";

/// The client of the server at `settings.backendUrl`, or, when that is empty, of the built-in backend in
/// `userFolder`, which hashes passwords at `passwordCost`. Throws FatalError for an endpoint that is not
/// safe to use.
std::unique_ptr<BackendClient> makeBackend(const Settings& settings, const std::filesystem::path& userFolder,
                                           backend::PasswordCost passwordCost = {});

}  // namespace quill
