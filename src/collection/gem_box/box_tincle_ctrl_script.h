#pragma once

#include "platform/graphics/particle_system.h"

namespace quill {

/// Lets the treasure box's clips start and stop its twinkling ("tincle").
class boxTincleCtrlScript : public Component {
 public:
  struct Setup {
    Ref<ParticleSystem> tincleEff;
  };

  explicit boxTincleCtrlScript(Setup setup) : setup_(std::move(setup)) {}

  void playParticle() { setup_.tincleEff->play(); }
  void stopParticle() { setup_.tincleEff->stop(); }

 private:
  Setup setup_;
};

}  // namespace quill
