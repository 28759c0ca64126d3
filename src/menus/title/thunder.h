#pragma once

#include <array>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace quill {

/// Strikes every 12 to 24 seconds while the title is shown, in one of three ways.
class Thunder : public Component {
 public:
  static constexpr std::array kTriggers{"thunder01", "thunder02", "thunder03"};

  struct Setup {
    /// Plays the lightning.
    Ref<Animator> thunderCash;
    /// The sound of each kind (kaminari: thunder).
    std::array<Ref<AudioSource>, kTriggers.size()> kaminariSE;
  };

  explicit Thunder(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onEnable() override { nextThunderTime(); }
  void onUpdate() override;

  void nextThunderTime();

  Setup setup_;
  float timer = 0;
  float NextThunder = 0;
};

}  // namespace quill
