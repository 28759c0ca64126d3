/*
 * Plays merge effects and sounds on request from fixed sets of objects. Each component owns two
 * ObjectPools, fills them with children of its own object when it is switched on and empties them
 * when it is switched off. A message that arrives in between goes straight to play() of the
 * matching pool.
 */
#pragma once

#include "messages/eff_pool_recieve_message.h"
#include "messages/se_pool_recieve_message.h"
#include "play/pools/object_pool.h"

namespace quill {

/// The effects of merges, which come too often to be made each time. Its object stands at the origin.
class effectPoolScript final : public Component, public effPoolRecieveMessage {
 public:
  struct Setup {
    Template combineEff;
    /// For a big gem.
    Template zoneCombineEff;
  };

  // The sizes limit how many can play at once: with 21 effects active, a further request shows
  // nothing.
  static constexpr int kEffects = 21;
  static constexpr int kBigEffects = 11;

  explicit effectPoolScript(Setup setup)
      : effObjects(std::move(setup.combineEff), kEffects),
        zoneEffObjects(std::move(setup.zoneCombineEff), kBigEffects) {}

  // The pool sets a position relative to its parent, so a world position fits only while this
  // object stays at the origin.
  void OnEffCalc(Vec3 position, Vec3 scale) override { effObjects.play(position, scale); }
  void OnZoneEffCalc(Vec3 position, Vec3 scale) override { zoneEffObjects.play(position, scale); }

 private:
  void onEnable() override {
    effObjects.fill(object());
    zoneEffObjects.fill(object());
  }
  void onDisable() override {
    effObjects.empty();
    zoneEffObjects.empty();
  }

  ObjectPool effObjects;
  ObjectPool zoneEffObjects;
};

/// The same for the sounds of merges.
class SEPoolScript final : public Component, public sePoolRecieveMessage {
 public:
  struct Setup {
    Template mergeSE;
    Template highMergeSE;
  };

  static constexpr int kSounds = 11;

  explicit SEPoolScript(Setup setup)
      : mergeSEObjects(std::move(setup.mergeSE), kSounds),
        highMergeSEObjects(std::move(setup.highMergeSE), kSounds) {}

  void mergeSECalc() override { mergeSEObjects.play(); }
  void HmergeSECalc() override { highMergeSEObjects.play(); }

 private:
  // fill() appends, so each fill needs an empty() before the next, or the pool would grow by
  // another 11.
  void onEnable() override {
    mergeSEObjects.fill(object());
    highMergeSEObjects.fill(object());
  }
  void onDisable() override {
    mergeSEObjects.empty();
    highMergeSEObjects.empty();
  }

  ObjectPool mergeSEObjects;
  ObjectPool highMergeSEObjects;
};

}  // namespace quill
