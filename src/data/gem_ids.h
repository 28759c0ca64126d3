#pragma once

#include <array>
#include <cstddef>

namespace quill {

/// Normal gems are the colours of the field, special gems its diamonds; zone gems appear in zone mode.
enum class GemFamily { kNormal, kSpecial, kZone };

/// The values of a gem's `skill`.
inline constexpr int kSkillSmallExplosion = 0;
inline constexpr int kSkillMiddleExplosion = 1;
inline constexpr int kSkillBigExplosion = 2;
inline constexpr int kSkillHellfire = 3;
inline constexpr int kSkillAngelBreath = 4;
inline constexpr int kSkillDiamondBoost = 5;
inline constexpr int kSkillRawStoneBoost = 6;
inline constexpr int kSkillDiamond = 100;
inline constexpr int kSkillZoneRawStone = 200;
inline constexpr int kSkillZoneDiamond = 201;
inline constexpr int kSkillZoneExplosion = 202;
inline constexpr int kSkillZoneTime = 203;

/// What is fixed about a gem.
struct GemFacts {
  int id;
  /// 1 to `kMaxGrade` stars.
  int grade;
  int skill;
  /// At level 1.
  float baseScore;
};

inline constexpr int kMaxGrade = 4;
inline constexpr std::size_t kGemCount = 29;

inline constexpr std::array<GemFacts, kGemCount> kGems{{
    {0, 1, kSkillSmallExplosion, 10},    // ruby
    {1, 1, kSkillSmallExplosion, 10},    // citrine
    {2, 1, kSkillSmallExplosion, 10},    // emerald
    {3, 1, kSkillSmallExplosion, 10},    // aquamarine
    {4, 1, kSkillSmallExplosion, 10},    // sapphire
    {5, 1, kSkillSmallExplosion, 10},    // amethyst
    {6, 1, kSkillSmallExplosion, 10},    // garnet
    {7, 2, kSkillMiddleExplosion, 24},   // peridot
    {8, 4, kSkillHellfire, 64},          // hellfire
    {9, 2, kSkillMiddleExplosion, 26},   // benitoite
    {10, 2, kSkillMiddleExplosion, 28},  // kornerupine
    {11, 1, kSkillDiamondBoost, 16},     // crystal
    {12, 4, kSkillAngelBreath, 42},      // angel heart
    {13, 2, kSkillMiddleExplosion, 22},  // axinite
    {14, 2, kSkillMiddleExplosion, 28},  // kunzite
    {15, 3, kSkillBigExplosion, 34},     // apatite
    {16, 3, kSkillRawStoneBoost, 36},    // moonstone
    {100, 3, kSkillDiamond, 500},        // diamond
    {101, 4, kSkillDiamond, 850},        // emperor diamond
    {200, 2, kSkillZoneRawStone, 32},    // goshenite
    {201, 2, kSkillZoneRawStone, 32},    // onyx
    {202, 2, kSkillZoneRawStone, 32},    // topaz
    {203, 4, kSkillZoneTime, 80},        // red opal
    {204, 3, kSkillZoneRawStone, 50},    // amber
    {205, 3, kSkillZoneRawStone, 50},    // alexandrite
    {206, 3, kSkillZoneRawStone, 50},    // celestite
    {207, 4, kSkillZoneDiamond, 80},     // ametrine
    {208, 3, kSkillZoneExplosion, 50},   // royal blue
    {209, 3, kSkillZoneRawStone, 50},    // tourmaline
}};

/// The 29 gem ids, rising.
inline constexpr std::array<int, kGemCount> kGemIds = [] {
  std::array<int, kGemCount> ids{};
  for (std::size_t i = 0; i < kGemCount; ++i) ids[i] = kGems[i].id;
  return ids;
}();

inline constexpr int kFirstSpecialGemId = 100;
inline constexpr int kFirstZoneGemId = 200;
/// The raw stone ("genseki") of the field. It is no gem id and has no record.
inline constexpr int kRawStoneId = 300;

/// The ids of the gems that a picture or a test picks out.
namespace gem_id {
inline constexpr int kRuby = 0;
inline constexpr int kEmerald = 2;
inline constexpr int kSapphire = 4;
inline constexpr int kHellfire = 8;
inline constexpr int kAngelHeart = 12;
inline constexpr int kDiamond = kFirstSpecialGemId;
}  // namespace gem_id

/// Where `id` stands in `kGems`, for tables of 29 rows; -1 when it is no gem id.
constexpr int gemIndex(int id) {
  for (std::size_t i = 0; i < kGemCount; ++i) {
    if (kGemIds[i] == id) return int(i);
  }
  return -1;
}

constexpr bool isGemId(int id) { return gemIndex(id) >= 0; }

/// Throws when `id` is no gem id.
constexpr const GemFacts& gemFacts(int id) { return kGems.at(std::size_t(gemIndex(id))); }

constexpr GemFamily familyOfGem(int id) {
  if (id >= kFirstZoneGemId) return GemFamily::kZone;
  return id >= kFirstSpecialGemId ? GemFamily::kSpecial : GemFamily::kNormal;
}

/// The line-up: seven normal gems, one special gem, three zone gems.
inline constexpr int kSlotCount = 11;
inline constexpr int kNormalSlotCount = 7;
inline constexpr int kSpecialSlot = 7;
inline constexpr int kFirstZoneSlot = 8;
inline constexpr int kZoneSlotCount = 3;
/// The `position` of a gem outside the line-up.
inline constexpr int kNoSlot = -1;

constexpr GemFamily familyOfSlot(int slot) {
  if (slot >= kFirstZoneSlot) return GemFamily::kZone;
  return slot == kSpecialSlot ? GemFamily::kSpecial : GemFamily::kNormal;
}

}  // namespace quill
