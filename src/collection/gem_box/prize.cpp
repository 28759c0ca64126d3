/*
 * Applies one draw to a gem's record: the first only enables it, and later ones raise its rank and
 * bonus until the top.
 */
#include "collection/gem_box/prize.h"

namespace quill {

Prize award(Gems_s& gem) {
  if (gem.Enable == 0) {
    gem.Enable = 1;
    return {Prize::Kind::kNewGem, gem.skillRank, gem.baseScore, gem.magnification};
  }
  if (gem.skillRank >= kMaxSkillRank) {
    return {Prize::Kind::kAlreadyAtTopRank, kMaxSkillRank, gem.baseScore, kTopRankBonus};
  }
  ++gem.skillRank;
  // Below the top, rank 3 earns 1 plus two steps.
  gem.magnification =
      gem.skillRank == kMaxSkillRank ? kTopRankBonus : float(gem.skillRank - 1) * kBonusPerRank + 1;
  return {Prize::Kind::kRankUp, gem.skillRank, gem.baseScore, gem.magnification};
}

}  // namespace quill
