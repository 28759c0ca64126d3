#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quill {

class Text;

/// The values of the store's `language`, and the order of every row of texts.
enum Language : int {
  kEnglish,
  kJapanese,
  kChinese,
  kKorean,
  kItalian,
  kGerman,
  kFrench,
  kRussian,
  kSpanish,
  kDutch,
  kHindi,
  kArabic,
};

inline constexpr int kLanguageCount = 12;

constexpr bool isLanguage(int language) { return language >= 0 && language < kLanguageCount; }

/// One text in every language. A row with a language missing does not compile.
class Localized {
 public:
  template <class... Texts>
  requires(sizeof...(Texts) == kLanguageCount) constexpr Localized(const Texts&... texts)
      : texts_{std::string_view(texts)...} {}

  /// The text in `language`; nothing when that is no language.
  constexpr std::optional<std::string_view> in(int language) const {
    if (!isLanguage(language)) return std::nullopt;
    return texts_[std::size_t(language)];
  }

 private:
  std::array<std::string_view, kLanguageCount> texts_;
};

/// Shows `row` in `language`. Leaves `label` as it is when that is no language.
void setText(Text& label, const Localized& row, int language);

/// What each language calls itself.
inline constexpr Localized kLanguageNames{"English",  "日本語",     "简体中文", "한국어",
                                          "Italiano", "Deutsch",    "Français", "Русский",
                                          "Español",  "Nederlands", "हिन्दी",    "العربية"};

/// For `Scene::locale`.
inline constexpr Localized kLocaleTags{"en", "ja", "zh-cn", "ko", "it", "de",
                                       "fr", "ru", "es",    "nl", "hi", "ar"};

}  // namespace quill
