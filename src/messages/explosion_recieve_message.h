#pragma once

namespace quill {

/// What a skill's explosion can be told.
class explosionRecieveMessage {
 public:
  /// Sizes the explosion's inner area by the gem's rank bonus.
  virtual void Explosion_S_Calc(float rankBonus) = 0;

 protected:
  ~explosionRecieveMessage() = default;
};

}  // namespace quill
