#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/math.h"

namespace quill {

/// FNV-1a over whole words, for keys made of raw bits.
constexpr std::uint64_t kHashStart = 14695981039346656037u;

template <class Word>
constexpr std::uint64_t hashOn(std::uint64_t hash, Word word) {
  return (hash ^ std::uint64_t(word)) * 1099511628211u;
}

constexpr std::uint64_t hashOf(std::span<const std::uint32_t> words) {
  std::uint64_t hash = kHashStart;
  for (const std::uint32_t word : words) hash = hashOn(hash, word);
  return hash;
}

/// A value every bit of which is its own: no padding, which nobody sets, lies in it.
template <class T>
inline constexpr bool kAllItsOwnBits = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;
template <glm::length_t L, class T, glm::qualifier Q>
inline constexpr bool kAllItsOwnBits<glm::vec<L, T, Q>> = kAllItsOwnBits<T> &&
                                                          sizeof(glm::vec<L, T, Q>) == L * sizeof(T);
template <glm::length_t C, glm::length_t R, class T, glm::qualifier Q>
inline constexpr bool kAllItsOwnBits<glm::mat<C, R, T, Q>> =
    kAllItsOwnBits<glm::vec<R, T, Q>> && sizeof(glm::mat<C, R, T, Q>) == C * sizeof(glm::vec<R, T, Q>);

/// A part of a key of raw bits: whole words, all of them its own. A flag is made a word first.
template <class T>
concept RawPart = kAllItsOwnBits<T> && sizeof(T) % sizeof(std::uint32_t) == 0;

/// The raw bits of values of these types, one after the other: their words, to the last.
template <RawPart... Parts>
using RawWords = std::array<std::uint32_t, (sizeof(Parts) + ... + 0) / sizeof(std::uint32_t)>;

template <RawPart... Parts>
RawWords<Parts...> rawWords(const Parts&... parts) {
  RawWords<Parts...> words;
  auto at = words.begin();
  ((at = std::ranges::copy(std::bit_cast<RawWords<Parts>>(parts), at).out), ...);
  return words;
}

template <RawPart... Parts>
void appendRawWords(std::vector<std::uint32_t>& words, const Parts&... parts) {
  const RawWords<Parts...> raw = rawWords(parts...);
  words.insert(words.end(), raw.begin(), raw.end());
}

}  // namespace quill
