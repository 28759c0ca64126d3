#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace quill {

/// State machines over clips, driven by named triggers and booleans:
///
///     auto& animator = panel.add<Animator>();
///     animator.state("closed");                                   // the first state is the entry
///     animator.state("opening", openClip).on("open").then("idle");
///     animator.state("idle", breathing.loop());
///     animator.state("closing", closeClip).on("close", {"opening", "idle"});
///     animator.layer("Flash").state("flash", flashClip).on("flash");
///
/// Layers play side by side. Triggers are taken in the order they were fired, in the animators' phase of the
/// frame; every layer that has a way for a trigger takes it, and one that none takes is dropped. A disabled
/// animator stands still and keeps its triggers. When the object goes off, the running clips are cut short,
/// the triggers dropped, the booleans cleared and every layer returned to its entry.
class Animator : public Component {
 public:
  class State {
   public:
    /// `trigger` enters this state: from any state, itself included, or only from those named.
    State& on(std::string trigger, std::vector<std::string> from = {});
    /// This state is entered whenever the boolean has that value in one of the states named.
    State& when(std::string boolean, bool value, std::vector<std::string> from);
    /// The state that follows when the clip ends. Without one, the clip's last frame stays.
    State& then(std::string next);

   private:
    friend class Animator;

    struct Entrance {
      std::string parameter;
      bool isTrigger;
      bool value;
      std::vector<std::string> from;
    };

    std::string name_;
    Clip clip_;
    std::string next_;
    std::vector<Entrance> entrances_;
  };

  class Layer {
   public:
    State& state(std::string name, Clip clip = {});

   private:
    friend class Animator;

    std::string name_;
    std::deque<State> states_;
    /// Null until the entry state has begun.
    const State* current_ = nullptr;
    int frames_ = 0;
    std::size_t nextCue_ = 0;
    float playedTo_ = 0;
    bool finished_ = false;
  };

  Animator();

  /// A state of the first layer, "Base Layer".
  State& state(std::string name, Clip clip = {}) {
    return layers_.front().state(std::move(name), std::move(clip));
  }
  /// The layer of that name. A new one starts in an empty state "rest".
  Layer& layer(std::string_view name);

  /// Naming a parameter that no state knows throws. An inactive object's animator drops the trigger, and
  /// one that is fired again before it has been taken counts once, in its later place.
  void setTrigger(std::string_view name);
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  /// The full name of the first layer's state: "Base Layer.merging".
  std::string currentState() const;
  /// Whether any layer is in the state of that short name.
  bool inState(std::string_view name) const;
  /// Whether a clip made with `Clip::blockingTaps` is playing.
  bool blocksTaps() const;

 private:
  void onCreate() override;
  void onEnable() override;
  void onObjectOff() override;
  void onAnimate() override;

  bool declares(std::string_view name, bool asTrigger) const;
  const State& stateNamed(const Layer& layer, std::string_view name) const;
  template <class Matches>
  const State* entranceFrom(const Layer& layer, Matches matches) const;

  void begin(Layer& layer, const State& state);
  void enter(Layer& layer, const State& state);
  void advance(Layer& layer);
  void playTo(Layer& layer, float time);
  void cutShort(Layer& layer);

  std::deque<Layer> layers_;
  std::vector<std::string> triggers_;
  std::vector<std::string> trueBools_;
  /// Counts the times the object went off, which an event may cause in the middle of a step.
  unsigned resets_ = 0;
};

/// Gives `object` an animator that plays `clip` each time the object is switched on.
Animator& playOnEnable(GameObject& object, Clip clip);

}  // namespace quill
