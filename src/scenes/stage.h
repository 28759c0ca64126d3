#pragma once

#include <array>

#include "platform/engine/scene.h"

namespace quill {

/// The top-level objects of the main scene. They are all made first, empty, so that each screen can refer to
/// any other while it is being built. The screens are switched off; all but `play` are canvases.
struct Stage {
  /// Makes them.
  static Stage create(Scene& scene);
  /// Finds them again, and throws when `create` has not made them: a scene without them is not the main one.
  static Stage of(Scene& scene);

  std::array<GameObject*, 8> screens() const {
    return {&logo, &login, &title, &ranking, &play, &result, &customize, &gemBox};
  }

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

  /// The play screen proper: the first child of `play`.
  GameObject& playCanvas;
};

}  // namespace quill
