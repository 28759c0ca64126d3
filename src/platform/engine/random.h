#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace quill {

/// A seeded source of chance that gives the same draws on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int between(int low, int high);
  /// A number from `low` to `high`, both included.
  float within(float low, float high);

  /// Lets a test decide whole-number draws: asked with the bounds of each, it answers or leaves it to chance.
  std::function<std::optional<int>(int low, int high)> rig;

 private:
  std::uint32_t next();

  std::uint64_t state_;
};

}  // namespace quill
