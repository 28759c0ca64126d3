#include "platform/engine/random.h"

namespace quill {

// SplitMix64. The standard distributions are not the same on every library, so they are not used.
std::uint32_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int Random::between(int low, int high) {
  if (rig) {
    if (const auto rigged = rig(low, high)) return *rigged;
  }
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() * count >> 32));
}

float Random::within(float low, float high) {
  constexpr double kLargest = 0xffffffff;
  return static_cast<float>(low + (double{high} - low) * (next() / kLargest));
}

}  // namespace quill
