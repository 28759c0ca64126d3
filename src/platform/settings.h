#pragma once

#include <string>

namespace quill {

/// What a build can be configured with. `main` hands these down; a test can pass others.
struct Settings {
  std::string savePassword;
  std::string accountPassword;
  /// Stands in for the player's name until registration. Longer than any name can be.
  std::string unregisteredMarker;
  /// Empty for the built-in backend.
  std::string backendUrl;
  std::string applicationKey;
  std::string adIdentifier;
  std::string adUnit;
  bool developerMenu = false;
};

}  // namespace quill
