/*
 * Fires the skills of bursting gems. fireSkill looks the gem's skill up in kExplosions, spawns its
 * effect and starts any boost; skillCalc uses it for a gem that leaves the field, burstIntoDiamond
 * for one that stays as a diamond. ExplosionDeathCalc answers a strike by an explosion, and
 * fireZoneSkill sends large zone gems to the methods that change or retire them.
 */
#include <algorithm>
#include <array>
#include <string>

#include "messages/explosion_recieve_message.h"
#include "platform/animation/animator.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

/// A skill that shows as an explosion, whose animator takes the skill's number as its trigger.
struct Explosion {
  int skill;
  /// Is added to the gem's scale for each of its merges.
  float scalePerMerge;
  // Names a member, not a sound, so that one constant table serves every gem's own effects_. Null
  // means silent.
  Template GemEffects::*sound;
};

constexpr std::array<Explosion, 8> kExplosions{{
    {kSkillSmallExplosion, 0.01f, &GemEffects::gemSkill0SE},
    {kSkillMiddleExplosion, 0.01f, &GemEffects::gemSkill0SE},
    {kSkillBigExplosion, 0.01f, &GemEffects::gemSkill0SE},
    {kSkillHellfire, 0.01f, &GemEffects::gemSkill1SE},
    {kSkillAngelBreath, 0.01f, &GemEffects::gemSkill2SE},
    {kSkillDiamondBoost, 0.01f, &GemEffects::gemSkill3SE},
    {kSkillRawStoneBoost, 0.001f, &GemEffects::gemSkill3SE},
    {kSkillDiamond, 2, nullptr},
}};

/// Times the rank bonus.
constexpr float kBoostSeconds = 8;

}  // namespace

void tumType::skillCalc() {
  payBurst();
  leaveField();
  fireSkill();
}

void tumType::burstIntoDiamond() {
  // Pay and skill must come before becomeDiamond, which sets mNum to 1 and magnification to 0: a
  // gem of 9 merges would earn experience for 1, and its effect would lose its size.
  payRebirth();
  MainCash->mission.count(MissionEvent::kDiamondMade);
  fireSkill();

  becomeDiamond();
  holdStill();
  collorCalc();
  playSound(effects_.diaChangeSE);
  jitterCamera("jitter_S");
}

void tumType::fireSkill() {
  const auto* explosion = std::find_if(kExplosions.begin(), kExplosions.end(),
                                       [this](const Explosion& row) { return row.skill == skill; });
  // A skill without a row in the table has no effect, sound or boost.
  if (explosion == kExplosions.end()) return;

  // A gem at magnification 1.8 with 6 merges gets an effect of 1.86 for most rows.
  GameObject& effect = spawn(effects_.explosionEff, magnification + explosion->scalePerMerge * float(mNum));
  send(effect, &explosionRecieveMessage::Explosion_S_Calc, mag);
  effect.get<Animator>().setTrigger(std::to_string(skill));
  if (explosion->sound != nullptr) playSound(effects_.*explosion->sound);

  if (skill == kSkillDiamond) zoneFlag = false;
  // A rank bonus of 2 makes this 16 seconds.
  if (skill == kSkillDiamondBoost) MainCash->diamondUpCalc(mag * kBoostSeconds);
  if (skill == kSkillRawStoneBoost) MainCash->gemStoneUpCalc(mag * kBoostSeconds);
}

void tumType::SPexplosion() {
  playSound(effects_.brokeSE);
  skillCalc();
}

void tumType::ExplosionDeathCalc() {
  if (isDiamond() || isRawStone()) return;
  switch (burstTier(mNum)) {
    case BurstTier::kPlain: burstPlainly(); break;
    case BurstTier::kSkill:
      createCoin(kOneCoin);
      // A zone gem of 5 or 6 merges leaves with its coin and ring, but without score, experience
      // or skill.
      if (zoneFlag) {
        leaveField();
      } else {
        skillCalc();
      }
      ringEffCalc();
      break;
    case BurstTier::kRebirth:
      createCoin(kOneCoin);
      burstIntoDiamond();
      break;
    case BurstTier::kZone:
      // Asked before the next call, which sets feeverFlag and would hide that this burst began the
      // zone.
      if (!MainCash->feeverFlag) createCoin(kOneCoin);
      startOrExtendZone(colourZoneGrant(mNum));
      break;
  }
}

void tumType::fireZoneSkill() {
  const bool supernova = skill == kSkillZoneExplosion;
  // Before the gem changes, so that the effect takes the colour it had.
  zoneEffCalc(supernova ? ZoneEffect::kSupernova : ZoneEffect::kSkill);
  switch (skill) {
    case kSkillZoneRawStone: ChangeGemStone(); break;
    case kSkillZoneDiamond: zoneSPChangeCalc(); break;
    case kSkillZoneExplosion: royalBlueCalc(); break;
    case kSkillZoneTime: zoneTimePlusCalc(); break;
    // A zone gem that has become a diamond has no zone skill.
    default: DeathCalc();
  }
}

// The supernova itself was already spawned by fireZoneSkill; what remains is to pay and retire the
// gem.
void tumType::royalBlueCalc() {
  payBurst();
  leaveField();
  createCoin(kOneCoin);
}

}  // namespace quill
