#pragma once

#include <vector>

#include "menus/texts/title_texts.h"
#include "platform/ui/button.h"

namespace quill {

class Animator;
class systemScript;
class titleScript;

struct SettingsPanel {
  /// Carries the `configScript`.
  GameObject& root;
  TitleTexts::SettingsTexts texts;
  /// By language index.
  std::vector<Ref<Button>> languages;
  GameObject& pushOn;
  GameObject& pushOff;
  Button& close;
};

/// Adds "settings", with a button named after each language's tag ("de"), the sliders "music" and "effects",
/// and the buttons "pushOn", "pushOff" and "close".
SettingsPanel addSettingsPanel(GameObject& titleRoot, systemScript& store);

/// Binds its buttons to the title, and gives the title's animator the clips that open and close it.
void bindSettingsPanel(const SettingsPanel& panel, Animator& animator, titleScript& title);

}  // namespace quill
