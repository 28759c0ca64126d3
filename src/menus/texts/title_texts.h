#pragma once

#include <array>

#include "platform/engine/handle.h"

namespace quill {

class Text;

/// The texts of the title and of its settings panel that follow the language.
struct TitleTexts {
  struct SettingsTexts {
    Ref<Text> languageTxt;
    Ref<Text> bgmTxt;
    Ref<Text> seTxt;
    Ref<Text> pushTxt;
    Ref<Text> OnTxt;
    Ref<Text> OffTxt;
    Ref<Text> closeTxt;
  };

  SettingsTexts settings;
  std::array<Ref<Text>, 3> itemTxt;
  /// On the video button.
  Ref<Text> mrTxt;
  Ref<Text> bonusText;

  /// Leaves them as they are when `language` is none.
  void changeLanguageCalc(int language) const;
};

}  // namespace quill
