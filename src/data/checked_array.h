#pragma once

#include <array>
#include <cstddef>

namespace quill {

/// An array indexed by the game's `int` ids. An index outside it throws `std::out_of_range`.
template <class T, int Size>
struct CheckedArray {
  std::array<T, Size> items{};

  constexpr T& operator[](int index) { return items.at(std::size_t(index)); }
  constexpr const T& operator[](int index) const { return items.at(std::size_t(index)); }

  static constexpr int size() { return Size; }
  constexpr auto begin() { return items.begin(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto end() const { return items.end(); }

  bool operator==(const CheckedArray&) const = default;
};

}  // namespace quill
