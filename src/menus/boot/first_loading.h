#pragma once

#include "platform/engine/game_object.h"

namespace quill {

struct SceneLoad;

inline constexpr const char* kMainSceneName = "puzzle_main";

/// The loading scene: waits a second, loads the main scene behind a progress bar and lets it take over.
class firstLoading : public Component {
 public:
  /// How far the bar's front moves from empty to full.
  static constexpr float kBarTravel = 442;

  struct Setup {
    Ref<GameObject> loadUI;
    Ref<GameObject> sliderRoot;
    Ref<GameObject> sliderFront;
  };

  explicit firstLoading(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onCreate() override;
  void onStart() override;

  void followLoad();

  Setup setup_;
  SceneLoad* async = nullptr;
};

}  // namespace quill
