#pragma once

#include "messages/explosion_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

class tumScript;

/// On a gem's range trigger: lights the touching gems that can join the chain. Each of those searches in
/// turn, so the light floods a whole run of one kind; a diamond lights only its own neighbours, of any kind.
class rangeCollisionScript final : public Component {
 public:
  /// `field` holds the `tumScript`.
  explicit rangeCollisionScript(GameObject& field) : field_(field) {}

  /// Lights the gems that the trigger holds already, and so the whole run, in this frame: a finger that
  /// reached one of them before its light would have to leave it and come back.
  void lightWhatItHolds();

 private:
  void onCreate() override;
  void onTriggerEnter(GameObject& other) override;

  Ref<GameObject> field_;
  Handle<tumScript> MainCash;
};

/// On an explosion's kill area: strikes the gems that are neither in a chain nor being merged.
class colisionScript final : public Component {
 private:
  void onTriggerEnter(GameObject& other) override;
};

/// On the area of the angel's breath: grows those same gems by one merge.
class angelBreathScript final : public Component {
 private:
  void onTriggerEnter(GameObject& other) override;
};

/// On the far boundary: bursts any gem that hits it, which brings that gem back.
class destroyScript final : public Component {
 private:
  void onCollisionEnter(GameObject& other) override;
};

/// On a skill's explosion: sizes its inner area by the gem's rank bonus.
class explosionScript final : public Component, public explosionRecieveMessage {
 public:
  struct Setup {
    Ref<GameObject> subRoot;
  };

  explicit explosionScript(Setup setup) : setup_(std::move(setup)) {}

  void Explosion_S_Calc(float rankBonus) override;

 private:
  Setup setup_;
};

}  // namespace quill
