#pragma once

#include <filesystem>
#include <optional>

#include "backend/service.h"
#include "host/backend/transport.h"

namespace quill {

/// The service in the game's own process, on a SQLite file.
///
/// The game does not get past its login without the service, so a file that is damaged beyond use is
/// renamed to FILE.damaged and begun anew. The player registers again; their progress is in the save file.
class BuiltInTransport : public Transport {
 public:
  BuiltInTransport(const std::filesystem::path& file, backend::PasswordCost passwordCost);

  bool reachable() const override { return true; }
  std::optional<backend::Response> send(const backend::Request& request, const GiveUp& giveUp) override;

 private:
  void startService();
  void setDamagedFileAside();

  const backend::DatabaseUrl database_;
  const backend::PasswordCost passwordCost_;
  std::optional<backend::Service> service_;
  bool fileDamaged_ = false;
};

}  // namespace quill
