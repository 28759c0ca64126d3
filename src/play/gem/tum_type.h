#pragma once

#include <string_view>

#include "messages/i_recieve_message.h"
#include "platform/engine/game_object.h"
#include "play/gem/field_kind.h"
#include "play/gem/payout.h"

namespace quill {

class Animator;
class Collider;
class GemView;
class RigidBody;
class systemScript;
class tumScript;

/// The pieces of a gem that the rules switch on and off.
struct GemParts {
  /// The stone, and the rough one that stands in for it while it is a raw stone ("genseki").
  Ref<GemView> mesh;
  Ref<GameObject> GemStone;
  /// What is drawn above the dimmed field when the gem is raised.
  Ref<GameObject> raised;
  /// Keeps what is under it the right way up while the gem rolls.
  Ref<GameObject> upright;
  /// The looks of a gem that can join the chain, and of one that has.
  Ref<GameObject> SpriteMul;
  Ref<GameObject> BaseBall;
  /// A diamond's rays, a big gem's halo, and the mark of a gem that waits to do more than vanish.
  Ref<GameObject> Ray;
  Ref<GameObject> haloEff;
  Ref<GameObject> expCircle;
  /// The merge count, with an animator that takes "re".
  Ref<GameObject> mNumImg;
  /// What the finger hits, and what finds the neighbours.
  Ref<Collider> CircleTuch;
  Ref<Collider> CircleRange;
};

/// What a gem makes: popups, coins, effects ("Eff") and sounds ("SE"). Each instance removes itself.
struct GemEffects {
  Template PointObj;
  Template GetTimeObj;
  Template coinGene;
  Template tincleEff;
  Template returnEff;
  /// These two have an animator with a trigger for each variant.
  Template explosionEff;
  Template zoneEff;
  Template deathRingEff;
  /// The fragments of a raw stone.
  Template hahenEff;
  Template deathSE;
  Template gemSkill0SE;
  Template gemSkill1SE;
  Template gemSkill2SE;
  Template gemSkill3SE;
  Template diaChangeSE;
  Template inTheZoneSE;
  Template brokeSE;
  Template zoneFire_sSE;
  Template zoneFire_mSE;
  Template zoneFire_lSE;
};

/// The objects of the play screen that a gem deals with: the field (`tumScript`), the store (`systemScript`),
/// the coin pool and the pool of merge effects.
struct GemPartners {
  Ref<GameObject> Main;
  Ref<GameObject> sysObj;
  Ref<GameObject> coinPool;
  Ref<GameObject> effPool;
};

/// One gem ("tum") of the field. It is made once a game; each time it is switched on it starts a new life
/// with a freshly drawn kind. It grows as gems are merged into it, and bursts by its merge count once it has
/// been left alone for a while.
///
/// Its life and look are in tum_type.cpp, the rest in growth.cpp, burst.cpp, skills.cpp and
/// special_kinds.cpp.
class tumType final : public Component, public IRecieveMessage {
 public:
  struct Setup {
    GemParts parts;
    GemEffects effects;
    GemPartners partners;
  };

  static constexpr float kSingleRadius = 0.35f;
  static constexpr float kSingleArea = 0.3848451f;
  /// Whether a new gem is a diamond or a raw stone is decided by a draw from 0 to this.
  static constexpr int kLastSpecialDraw = 127;

  explicit tumType(Setup setup);

  /// The field kind, its line-up slot and the gem id in that slot; see field_kind.h.
  int lastKind = 0;
  int layerNum = 0;
  int GemNum = 0;
  /// The colour that the gem shows outside zone mode, and the zone kind ("fever") that it shows in it.
  int kindNum = 0;
  int FeverKind = kFirstZoneKind;
  /// The number of gems merged into this one, and the sum of their areas.
  int mNum = 1;
  float CurrentArea = kSingleArea;
  /// Rises with each switch-on, which tells a respawned gem from the one that left.
  unsigned life = 0;

  /// It can join the chain being traced; it has joined.
  bool nearFlag = false;
  bool flashingFlag = false;
  /// A merge or a diamond's colour change holds it: it cannot be touched or struck, and does not burst.
  bool mergeFlag = false;
  /// It bursts as a zone gem.
  bool zoneFlag = false;
  /// A diamond's colour change has taken it.
  bool spClear = false;
  /// Time is up, and its wait to burst stands still, unless it is a zone gem.
  bool pauseFlag = false;

  Handle<Animator> AnmCash;

  bool onField() const { return running(); }
  bool isDiamond() const { return lastKind == kDiamondKind; }
  bool isRawStone() const { return lastKind == kRawStoneKind; }
  /// Whether it is on its way to becoming a diamond, which unlocks it when it is done.
  bool changing() const { return spClear && !isDiamond(); }
  /// The share of its wait to burst that has passed.
  float burstProgress() const;

  /// Starts the animator, which rests until it is needed, and fires `trigger` on it.
  void animate(std::string_view trigger);
  /// Takes its place in the chain being traced.
  void joinChain();
  /// Starts lighting the gems that touch it.
  void searchNeighbours();
  /// Is neither lit nor in a chain any more.
  void unlight();
  /// For a gem that will not come back: the coins of its burst that have yet to fly out go on without it.
  void leaveCoinsBehind();

  void DeathCalc() override;
  void clearGems() override;
  void collorCalc() override;
  void changeFeverStartCalc() override;
  void mergeCalc(float area) override;
  void SpKindCalc() override;
  void tapGensekiCalc() override;
  void CreateGemEffect() override { createTincle(); }
  void SPexplosion() override;
  void rangeCalcGems() override;
  void rangeCalcSpGems() override { nearFlag = true; }
  void ExplosionDeathCalc() override;
  void diamondChangeCalc() override;
  void angelBreath() override;
  void sotiongOff() override;
  void normalCombineEffCalc() override;

  /// For the gem's clips: raises it above the dimmed field.
  void sotingOn();
  /// For the clip of the colour change: its start, and its end in a diamond that is free again.
  void SpCalc();
  void ItemChangeCalc();
  void MergeFlagOff() { mergeFlag = false; }
  void createReturnEff();

 private:
  /// The variants of `zoneEff`, by the number that is their trigger.
  enum class ZoneEffect { kSmallBurst, kMediumBurst, kSkill, kZoneStart, kSupernova };
  enum class Score { kBurst, kMergeStep, kRebirth };

  void onCreate() override;
  void onEnable() override { initCalc(); }
  void onUpdate() override;

  void initCalc();
  void setGemsKindCalc();
  void gemDrawKind();
  /// Both looks of a trace, on or off: that of a gem that can join, and that of one that has.
  void showChainState();
  void rangeCollor();
  void flashingCollor();
  void mergeFlagCalc();
  void runTimers();
  GameObject& spawn(const Template& recipe, float scale = 1) const;
  void playSound(const Template& sound) const;

  void growTo(float area);
  void showGrowth();
  void becomeSingle();
  void changeCalc(int kind);
  /// A twinkle, and the fragments of a raw stone.
  void createTincle();
  void hahenEffCalc();

  void basicDath();
  void burstAsZoneGem();
  void burstAsDiamond();
  void burstAsColour();
  void burstPlainly();
  void startOrExtendZone(ZoneGrant grant);
  void leaveField();
  void payBurst();
  void payRebirth();
  void scoreCalcGems(Score score);
  void payWithPopup(float score, float popupLift, float popupBoost);
  void expCalc(int exp);
  void createCoin(CoinClass coins);
  void grantTime(float seconds, Vec3 popupAt);
  void zoneEffCalc(ZoneEffect effect);
  void ringEffCalc();
  void jitterCamera(std::string_view trigger) const;

  void skillCalc();
  void fireSkill();
  void burstIntoDiamond();
  void becomeDiamond();
  void holdStill();

  void fireZoneSkill();
  void ChangeGemStone();
  void zoneSPChangeCalc();
  void royalBlueCalc();
  void zoneTimePlusCalc();

  GemParts parts_;
  GemEffects effects_;
  GemPartners partners_;
  Handle<tumScript> MainCash;
  Handle<systemScript> SysObjCash;
  Handle<RigidBody> MyRigidBody2D;
  Handle<GameObject> coinObjPool;
  Handle<GameObject> effPool;

  /// From the record of `GemNum`: the base score, the skill and the rank bonus.
  float pointBase = 0;
  int skill = 0;
  float mag = 1;
  /// The scale of a gem that has grown; 0 for one that has not.
  float magnification = 0;
  /// Seconds since it last grew.
  float timer = 0;
  int gensekiTapNum = 1;
  /// An angel's breath has just grown it, and the next one will not.
  bool isAngel = false;
  float angelTimer = 0;
  /// It has just been reborn and hangs in its place.
  bool birthDiamond = false;
  float birthTimer = 0;
};

}  // namespace quill
