#include "data/experience.h"

#include <algorithm>
#include <cmath>

#include "data/gem_ids.h"

namespace quill {
namespace {

constexpr float kPlayerBaseExp = 250;
constexpr float kPlayerExpGrowth = 1.05f;
constexpr float kBonusPerLevel = 0.003f;

constexpr CheckedArray<float, kMaxGrade> kGradeMultipliers{{1.0f, 1.1f, 1.2f, 1.3f}};

struct Band {
  float scale;
  float slope;
};

/// For the levels 1 to 10, 11 to 20, and so on.
constexpr int kLevelsPerBand = 10;
constexpr CheckedArray<Band, 10> kBands{{{
    {1.02f, 0.10f},
    {1.03f, 0.12f},
    {1.04f, 0.13f},
    {1.05f, 0.14f},
    {1.06f, 0.15f},
    {1.07f, 0.20f},
    {1.08f, 0.21f},
    {1.09f, 0.22f},
    {1.10f, 0.21f},
    {1.12f, 0.15f},
}}};

}  // namespace

float playerLevelSpan(int level) { return std::pow(kPlayerExpGrowth, float(level)) * kPlayerBaseExp; }

float levelBonusOf(int level, float score) { return level < 2 ? 0 : float(level) * kBonusPerLevel * score; }

float gemLevelSpan(const Gems_s& gem) {
  const Band& band = kBands[std::min((gem.GemLevel - 1) / kLevelsPerBand, kBands.size() - 1)];
  const float base = kGradeMultipliers[gem.grade - 1] * (float(gem.baseExp) * band.scale);
  return base * (float(gem.GemLevel) * band.slope + 1);
}

}  // namespace quill
