#pragma once

#include "platform/engine/scene.h"

namespace quill {

/// The top-level objects of the main scene. They are all made first, empty, so that each screen can refer to
/// any other while it is being built. The screens are switched off; all but `play` are canvases.
struct Stage {
  /// Makes them.
  static Stage create(Scene& scene);
  /// Finds them again.
  static Stage of(Scene& scene);

  Scene& scene;

  /// Always active.
  GameObject& system;
  GameObject& ads;
  GameObject& rankingData;

  GameObject& logo;
  GameObject& login;
  GameObject& title;
  GameObject& ranking;
  GameObject& play;
  GameObject& result;
  GameObject& customize;
  GameObject& gemBox;
};

}  // namespace quill
