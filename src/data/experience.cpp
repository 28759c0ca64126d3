/*
 * Works out the experience curves of players and gems and moves gems along them. settleGemExp
 * pours a gem's earned experience into its gauge. Each full gauge goes through levelUpGem, until
 * the gauge rests, a new cap stops the gem or the highest level is reached.
 */
#include "data/experience.h"

#include <algorithm>
#include <cmath>

#include "data/gem_ids.h"

namespace quill {
namespace {

constexpr float kPlayerBaseExp = 250;
constexpr float kPlayerExpGrowth = 1.05f;
constexpr float kBonusPerLevel = 0.003f;
constexpr float kResultBaseExp = 250;
constexpr float kResultExpGrowth = 1.04f;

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
  // Levels 1 to 10 give row 0 and level 11 gives row 1; the min keeps levels above 100 on the last
  // row.
  const Band& band = kBands[std::min((gem.GemLevel - 1) / kLevelsPerBand, kBands.size() - 1)];
  const float base = kGradeMultipliers[gem.grade - 1] * (float(gem.baseExp) * band.scale);
  return base * (float(gem.GemLevel) * band.slope + 1);
}

void raiseGemThreshold(Gems_s& gem) {
  if (gem.GemLevel < 1) return;
  // At level 2, grade 1 and baseExp 64 the span is 64 * 1.02 * 1.2 = 78.336, so a nextExp of 64
  // becomes 142 and relExp 78.
  const float span = gemLevelSpan(gem);
  gem.nextExp = std::floor(gem.nextExp + span);
  gem.relExp = std::floor(span);
}

// Whether there is a level-up is decided by the sum, and never by where a step of a gauge lands.
Pour pourPlayerExp(float exp, float fill, float span) {
  const float total = exp + span * fill;
  if (total >= span) return {.full = true, .fill = 1, .leftover = total - span};
  return {.fill = total / span};
}

float resultLevelSpan(int level) { return kResultBaseExp * std::pow(kResultExpGrowth, float(level)); }

Pour pourGemExp(const Gems_s& gem, float exp, float fill) {
  // Without this, flooring the filled part below could move a gauge that gained nothing.
  if (exp == 0) return {.fill = fill};
  const float span = gem.relExp;
  const float reached = exp + std::floor(span * fill);
  if (reached >= span) return {.full = true, .fill = 1, .leftover = reached - span};
  // Here leftover is the whole amount poured, which restGem adds to exp.
  return {.fill = reached / span, .leftover = exp};
}

void levelUpGem(Gems_s& gem, float leftover) {
  if (gem.GemLevel < kMaxGemLevel) {
    // raiseLevel copies the old nextExp into exp, so it has to run before raiseGemThreshold moves
    // nextExp on.
    gem.raiseLevel();
    gem.amount = 0;
    gem.getExp = int(leftover);
    if (gem.stopAtNewCap()) gem.getExp = 0;
    raiseGemThreshold(gem);
  }
  if (gem.GemLevel == kMaxGemLevel) {
    gem.amount = 1;
    gem.getExp = 0;
  }
}

void restGem(Gems_s& gem, float fill, float leftover) {
  gem.amount = fill;
  gem.exp += int(leftover);
  gem.getExp = 0;
}

void settleGemExp(Gems_s& gem) {
  float left = float(gem.getExp);
  float fill = gem.amount;
  while (!gem.capFlag) {
    const Pour pour = pourGemExp(gem, left, fill);
    if (!pour.full) return restGem(gem, pour.fill, pour.leftover);
    levelUpGem(gem, pour.leftover);
    // Level 99 sets no capFlag, so the loop would otherwise pour the remainder in again and could
    // overwrite the full gauge.
    if (gem.GemLevel == kMaxGemLevel) return;
    left = pour.leftover;
    fill = 0;
  }
}

}  // namespace quill
