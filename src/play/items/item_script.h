#pragma once

#include "data/gem_ids.h"
#include "messages/item_recieve_message.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/particle_system.h"

namespace quill {

inline constexpr int kItemLayer = 21;

/// What an item shows of its gem: the gem itself, but every zone gem, whichever it is, as one dark picture,
/// since all of them do the same. It is no gem id; the scene draws it.
inline constexpr int kZoneItemPicture = 299;
constexpr int itemPicture(int gemId) {
  return isGemId(gemId) && familyOfGem(gemId) == GemFamily::kZone ? kZoneItemPicture : gemId;
}

/// The gem that a broken raw stone releases. It hovers, hops, and homes in on the item slot faster and
/// faster. Its object needs a rigid body, and never outlasts its game.
class ItemScript : public Component, public ItemRecieveMessage {
 public:
  /// The objects of the play screen that an item deals with.
  struct Partners {
    /// What the item flies to. It lies inside the item slot's trigger.
    Ref<GameObject> goal;
    /// The play screen (`UIScript`) and the store (`systemScript`).
    Ref<GameObject> canvas;
    Ref<GameObject> sysObj;
  };

  struct Setup {
    Partners partners;
    Ref<GemView> gem;
    Ref<GameObject> ray;
    Ref<ParticleSystem> particleObj;
    Ref<ParticleSystem> particleObj2;
  };

  explicit ItemScript(Setup setup) : setup_(std::move(setup)) {}

  void ItemCalc(int slot) override;
  void ItemCollisionCalc() override;

 private:
  enum class Phase { kWaiting, kHovering, kHoming, kArrived };

  void onEnable() override;
  void onDisable() override { object().destroy(); }
  void onUpdate() override;

  void enter(Phase phase);
  void hop();
  void home();

  Setup setup_;
  Phase phase_ = Phase::kWaiting;
  /// Seconds in this phase, and of homing.
  float timer_ = 0;
  float t_ = 0;
  float speed_ = 0;
  /// The gem id.
  int kind_ = GemView::kNothing;
  Vec3 targetPos_{0, 0, 0};
};

/// On the item slot's trigger: tells each item that enters it that it has arrived.
class ItemDrawScript : public Component {
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace quill
