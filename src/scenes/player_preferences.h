#pragma once

#include <optional>

#include "data/system_script.h"

namespace quill {

/// Makes the two audio buses and the scene's locale follow the store, from start-up and whoever changes it.
class PlayerPreferences final : public Component {
 public:
  struct Setup {
    Ref<systemScript> store;
  };

  explicit PlayerPreferences(Setup setup) : store_(std::move(setup.store)) {}

 private:
  void onEnable() override { apply(); }
  void onUpdate() override { apply(); }
  void apply();

  Ref<systemScript> store_;
  /// What the buses were last given.
  std::optional<float> music_;
  std::optional<float> effects_;
};

}  // namespace quill
