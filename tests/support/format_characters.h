#pragma once

#include <utf8cpp/utf8.h>

#include <array>
#include <string>

namespace quill::test {

/// The invisible characters that turn, isolate or join the text around them, with which one name could pose
/// as another. Neither the name entry nor the service takes them.
inline constexpr std::array<char32_t, 17> kFormatCharacters = {
    0x061c,                                  // Arabic letter mark
    0x200b, 0x200c, 0x200d,                  // zero-width space, non-joiner and joiner
    0x200e, 0x200f,                          // left-to-right and right-to-left marks
    0x202a, 0x202b, 0x202c, 0x202d, 0x202e,  // embeddings, their end, and overrides
    0x2060,                                  // word joiner
    0x2066, 0x2067, 0x2068, 0x2069,          // isolates and their end
    0xfeff,                                  // zero-width no-break space
};

inline std::string utf8Of(char32_t character) {
  std::string text;
  utf8::append(character, text);
  return text;
}

/// Names of the game's languages that need marks of their scripts, and none of the characters above.
inline constexpr std::array<const char*, 4> kNamesWithMarks = {
    "प्रिया",      // Hindi: a conjunct and vowel signs
    "क्षितिज",     // Hindi: ksha, with the virama
    "مُحَمَّد",       // Arabic with its harakat and shadda
    "Zoe\u0308",  // a combining diaeresis
};

}  // namespace quill::test
