#pragma once

// What the login screen shows, step by step. Each is switched off, and bound to nothing yet.

#include <vector>

#include "platform/animation/animator.h"
#include "scenes/kit/popup.h"

namespace quill {

class systemScript;

/// Buttons of which one is chosen. Each has an animator that takes "On".
struct Choices {
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Animator>> animators;
};

struct LanguageStep {
  GameObject& object;
  Clip entrance;
  Choices languages;
};

struct NameStep {
  GameObject& object;
  Clip entrance;
  kit::TextField field;
  Text& iconLabel;
  /// These take "Off" as well.
  Choices icons;
  Button& registerButton;
};

struct StartPrompt {
  GameObject& object;
  Clip entrance;
  /// Covers the screen.
  Button& button;
};

LanguageStep languageStep(GameObject& page);
NameStep nameStep(GameObject& page);
/// Greets the new player with their icon.
kit::Notice registeredNotice(GameObject& canvas, systemScript& store);
/// With the player's icon and name.
StartPrompt startPrompt(GameObject& page, systemScript& store);

}  // namespace quill
