#pragma once

#include <cstdint>
#include <span>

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

}  // namespace quill
