/*
 * Sizes a gem by its area and shows how far it has grown. Merges and the angel's breath both go
 * through growTo, which derives the scale, restarts the burst timer and has showGrowth update the
 * label and the burst warnings. becomeSingle takes all of that back when a gem starts again as
 * another kind.
 */
#include <cmath>

#include "messages/eff_pool_recieve_message.h"
#include "messages/mnum_draw_recieve_message.h"
#include "platform/animation/animator.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

/// The merge count keeps this scale in the world however large the gem grows, plus a little for each merge.
constexpr float kDefaultScale = 1.2f;
constexpr float kLabelGrowth = 0.004f;

/// A little less than the area of a single gem.
constexpr float kAngelArea = 0.35f;

constexpr float kEffectGrowth = 0.3f;
constexpr int kBigEffectCount = 11;

}  // namespace

void tumType::mergeCalc(float area) {
  // The flag can be cleared before the merge lands, as changeFeverStartCalc does for grown gems;
  // such a gem neither grows nor pays.
  if (!mergeFlag) return;
  growTo(area);
  expCalc(1);
  scoreCalcGems(Score::kMergeStep);
  collorCalc();
}

void tumType::angelBreath() {
  // isAngel keeps a gem that touches the breath again from growing twice.
  if (isDiamond() || isRawStone() || isAngel) return;
  ++mNum;
  growTo(CurrentArea + kAngelArea);
  isAngel = true;
  angelTimer = 0;
  CreateGemEffect();
}

void tumType::growTo(float area) {
  CurrentArea = area;
  // The scale follows the radius of a circle of this area, so four times the area doubles it.
  magnification = std::sqrt(area / kPi) / kSingleRadius;
  object().scale = Vec3(magnification);
  timer = 0;
  showGrowth();
}

void tumType::showGrowth() {
  animate("merge");
  if (mNum >= kPlainBurstCount && familyOfGem(GemNum) != GemFamily::kZone) {
    // A diamond's only burst is the one that starts zone mode.
    const BurstTier tier = isDiamond() ? BurstTier::kZone : burstTier(mNum);
    animate("tenmetu");
    if (tier != BurstTier::kPlain) animate("explosion");
    if (tier == BurstTier::kZone) parts_.haloEff->setActive(true);
  }

  GameObject& label = *parts_.mNumImg;
  label.setActive(true);
  // Dividing cancels the gem's own scale: at magnification 2 with 5 merges the label gets 0.6 +
  // 0.02, which is 1.24 in the world.
  label.scale = Vec3(kDefaultScale / magnification + kLabelGrowth * float(mNum));
  label.get<Animator>().setTrigger("re");
  send(label, &MnumDrawRecieveMessage::drawMnumCalc, mNum);
}

void tumType::becomeSingle() {
  mNum = 1;
  CurrentArea = kSingleArea;
  // Effects scaled by magnification must be spawned before this, since it is now 0 although the
  // gem stands at scale 1.
  magnification = 0;
  object().scale = Vec3(1);
  mergeFlag = false;
  unlight();
  parts_.mNumImg->setActive(false);
  parts_.haloEff->setActive(false);
  parts_.expCircle->setActive(false);
}

void tumType::normalCombineEffCalc() {
  const auto show =
      mNum < kBigEffectCount ? &effPoolRecieveMessage::OnEffCalc : &effPoolRecieveMessage::OnZoneEffCalc;
  send(effPool, show, object().worldPosition(), Vec3(1 + kEffectGrowth * float(mNum)));
}

void tumType::ringEffCalc() { spawn(effects_.deathRingEff, 1 + kEffectGrowth * float(mNum)); }

void tumType::hahenEffCalc() { spawn(effects_.hahenEff); }

void tumType::createTincle() { spawn(effects_.tincleEff, object().scale.x); }

void tumType::createReturnEff() { spawn(effects_.returnEff, object().scale.x); }

}  // namespace quill
