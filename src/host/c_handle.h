#pragma once

#include <memory>

namespace quill {

template <auto release>
struct ReleaseWith {
  void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, which `release` frees.
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace quill
