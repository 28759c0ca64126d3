/*
 * Runs layered state machines whose states play clips. Setters only record triggers and booleans;
 * the animation step then takes the queued triggers, checks the boolean entrances and moves each
 * layer on by one frame. Changing state cuts the old clip short, poses the new one at its start
 * and plays what is due at time 0. Clip cues can switch the animator's own object off in the
 * middle of this, which sets every layer's current state to null. Code that may run a cue
 * therefore compares resets_ before and after, and stops if it has changed.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene.h"

namespace quill {
namespace {

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Animator::State& Animator::State::on(std::string trigger, std::vector<std::string> from) {
  // The value field is not consulted for triggers. An empty from list lets the entrance match in
  // any state.
  entrances_.push_back({std::move(trigger), true, true, std::move(from)});
  return *this;
}

Animator::State& Animator::State::when(std::string boolean, bool value, std::vector<std::string> from) {
  entrances_.push_back({std::move(boolean), false, value, std::move(from)});
  return *this;
}

Animator::State& Animator::State::then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animator::State& Animator::Layer::state(std::string name, Clip clip) {
  // A deque keeps its elements in place as it grows, so the returned reference and the current_
  // pointers stay valid when more states are added.
  State& state = states_.emplace_back();
  state.name_ = std::move(name);
  state.clip_ = std::move(clip);
  return state;
}

// The first layer gets no "rest" state, unlike those made by layer(), so the first state a caller
// adds becomes its entry.
Animator::Animator() { layers_.emplace_back().name_ = "Base Layer"; }

Animator::Layer& Animator::layer(std::string_view name) {
  for (Layer& layer : layers_) {
    if (layer.name_ == name) return layer;
  }
  Layer& layer = layers_.emplace_back();
  layer.name_ = name;
  layer.state("rest");
  return layer;
}

bool Animator::declares(std::string_view name, bool asTrigger) const {
  for (const Layer& layer : layers_) {
    for (const State& state : layer.states_) {
      for (const auto& entrance : state.entrances_) {
        if (entrance.isTrigger == asTrigger && entrance.parameter == name) return true;
      }
    }
  }
  return false;
}

void Animator::setTrigger(std::string_view name) {
  // The name is checked before the object's activity, so an unknown trigger throws even on an
  // inactive object.
  if (!declares(name, true)) throw std::logic_error(object().path() + " has no trigger " + std::string(name));
  if (!object().active()) return;
  // Of "On", "Off", "On" in one frame, it is the last that has to count.
  std::erase(triggers_, name);
  // On, Off, On leaves the queue as Off, On.
  triggers_.emplace_back(name);
}

void Animator::setBool(std::string_view name, bool value) {
  if (!declares(name, false))
    throw std::logic_error(object().path() + " has no boolean " + std::string(name));
  // Only true booleans are listed, so one that was never set reads as false. Unlike a trigger, a
  // boolean set while the object is inactive is kept.
  std::erase(trueBools_, name);
  if (value) trueBools_.emplace_back(name);
}

bool Animator::getBool(std::string_view name) const { return contains(trueBools_, name); }

std::string Animator::currentState() const {
  const Layer& base = layers_.front();
  if (base.states_.empty()) return base.name_;
  // Before the entry state has begun, this already names it, whereas inState still answers false.
  return base.name_ + '.' + (base.current_ != nullptr ? *base.current_ : base.states_.front()).name_;
}

bool Animator::inState(std::string_view name) const {
  return std::any_of(layers_.begin(), layers_.end(), [name](const Layer& layer) {
    return layer.current_ != nullptr && layer.current_->name_ == name;
  });
}

bool Animator::blocksTaps() const {
  return running() && std::any_of(layers_.begin(), layers_.end(), [](const Layer& layer) {
           return layer.current_ != nullptr && !layer.finished_ && layer.current_->clip_.blocksTaps_;
         });
}

const Animator::State& Animator::stateNamed(const Layer& layer, std::string_view name) const {
  for (const State& state : layer.states_) {
    if (state.name_ == name) return state;
  }
  throw std::logic_error("no state " + std::string(name) + " in " + layer.name_);
}

// A misspelt state fails when its screen first opens, not when some rare trigger is fired.
void Animator::onCreate() {
  for (const Layer& layer : layers_) {
    for (const State& state : layer.states_) {
      if (!state.next_.empty()) stateNamed(layer, state.next_);
      for (const auto& entrance : state.entrances_) {
        for (const auto& from : entrance.from) stateNamed(layer, from);
      }
    }
  }
}

void Animator::onEnable() {
  for (Layer& layer : layers_) {
    // Only layers without a current state begin here, so re-enabling the animator alone resumes
    // where it stood.
    if (layer.current_ == nullptr && !layer.states_.empty()) begin(layer, layer.states_.front());
  }
}

void Animator::onObjectOff() {
  // Counted before any clip is cut, because the cuts can run switches and the interrupted callers
  // have to notice the reset.
  ++resets_;
  triggers_.clear();
  trueBools_.clear();
  for (Layer& layer : layers_) {
    cutShort(layer);
    layer.current_ = nullptr;
  }
}

template <class Matches>
const Animator::State* Animator::entranceFrom(const Layer& layer, Matches matches) const {
  if (layer.current_ == nullptr) return nullptr;
  // The first match in declaration order wins, so the order in which states are added decides
  // between competing entrances.
  for (const State& state : layer.states_) {
    for (const auto& entrance : state.entrances_) {
      if (matches(entrance) && (entrance.from.empty() || contains(entrance.from, layer.current_->name_))) {
        return &state;
      }
    }
  }
  return nullptr;
}

void Animator::onAnimate() {
  // States added to an animator that was already running have not begun yet.
  onEnable();
  const unsigned resets = resets_;
  // The queue is emptied before the loop, so triggers fired by cues during it wait for the next
  // frame. A later trigger is matched against the state that an earlier one has just entered.
  for (const std::string& trigger : std::exchange(triggers_, {})) {
    for (Layer& layer : layers_) {
      const State* next =
          entranceFrom(layer, [&](const auto& e) { return e.isTrigger && e.parameter == trigger; });
      if (next != nullptr) enter(layer, *next);
      if (resets != resets_) return;
    }
  }
  for (Layer& layer : layers_) {
    const State* next = entranceFrom(
        layer, [this](const auto& e) { return !e.isTrigger && getBool(e.parameter) == e.value; });
    // A boolean keeps its value from frame to frame; without the comparison with the current
    // state, a matching state would restart every frame.
    if (next != nullptr && next != layer.current_) enter(layer, *next);
    if (resets == resets_) advance(layer);
    if (resets != resets_) return;
  }
}

void Animator::begin(Layer& layer, const State& state) {
  layer.current_ = &state;
  layer.frames_ = 0;
  layer.nextCue_ = 0;
  layer.playedTo_ = 0;
  layer.finished_ = false;
  // Backwards, so that of two tweens on one property the earlier sets it.
  const Clip& clip = state.clip_;
  // For a fade from 0 to 1 followed by one from 1 to 0, the later tween sets 1 first and the
  // earlier then sets 0, the right opening value.
  for (auto tween = clip.tweens_.rbegin(); tween != clip.tweens_.rend(); ++tween) tween->apply(0);
  for (const Clip::Cue& cue : clip.cues_) {
    if (cue.isSwitch && cue.time <= 0) cue.run(*this);
  }
}

void Animator::enter(Layer& layer, const State& state) {
  const unsigned resets = resets_;
  cutShort(layer);
  // Cutting the old clip may have switched the object off. Going on would then begin a state on a
  // reset layer, or let playTo follow a null current state.
  if (resets == resets_) begin(layer, state);
  if (resets == resets_) playTo(layer, 0);
}

void Animator::advance(Layer& layer) {
  if (layer.current_ == nullptr || layer.finished_) return;
  const State& state = *layer.current_;
  const unsigned resets = resets_;
  // Time is counted in animation frames and capped at the clip's length, so the final pose is
  // reached exactly. A clip of length 0 ends on its first step.
  const float time = std::min(float(++layer.frames_) / kFramesPerSecond, state.clip_.length_);
  playTo(layer, time);
  if (resets != resets_ || time < state.clip_.length_) return;

  layer.finished_ = true;
  if (state.clip_.loops_) {
    // Looping takes precedence over a following state. The restart uses begin alone, so calls and
    // sounds at time 0 come with the next frame's playTo.
    begin(layer, state);
  } else if (!state.next_.empty()) {
    // finished_ is already set, so enter's cutShort does nothing to the clip that has just ended.
    enter(layer, stateNamed(layer, state.next_));
  }
}

void Animator::playTo(Layer& layer, float time) {
  const Clip& clip = layer.current_->clip_;
  for (const Clip::Tween& tween : clip.tweens_) {
    const Span& span = tween.span;
    // Tweens are sorted by start, so none after this one has started yet.
    if (span.start > time) break;
    if (span.end < layer.playedTo_) continue;
    // For a span from 0.5 to 1, time 0.75 gives 0.25 / 0.5 = 0.5 before easing. The test against
    // the end comes first and spares a zero-length span the division by zero.
    tween.apply(eased(span.ease, time >= span.end ? 1 : (time - span.start) / (span.end - span.start)));
  }
  layer.playedTo_ = time;

  const unsigned resets = resets_;
  while (resets == resets_ && layer.nextCue_ < clip.cues_.size() && clip.cues_[layer.nextCue_].time <= time) {
    // The index moves on before the cue runs, so if the cue switches the object off, cutShort does
    // not run it a second time.
    const Clip::Cue& cue = clip.cues_[layer.nextCue_++];
    const bool doneByBegin = cue.isSwitch && cue.time <= 0;
    if (!doneByBegin) scene().guard(object(), [&] { cue.run(*this); });
  }
}

void Animator::cutShort(Layer& layer) {
  // Marking the clip finished first stops a switch below that turns the object off from cutting
  // the same clip again.
  if (layer.current_ == nullptr || std::exchange(layer.finished_, true)) return;
  const Clip& clip = layer.current_->clip_;
  for (const Clip::Tween& tween : clip.tweens_) {
    // Tweens that have not started are applied as well, so the clip leaves its targets in their
    // end state.
    if (tween.span.end >= layer.playedTo_) tween.apply(eased(tween.span.ease, 1));
  }
  for (std::size_t i = layer.nextCue_; i < clip.cues_.size(); ++i) {
    // Cut at 0.2, a hide due at 0.5 still happens, while a sound or call due at 0.4 is dropped.
    // Switches at time 0 were run by begin.
    if (clip.cues_[i].isSwitch && clip.cues_[i].time > 0) clip.cues_[i].run(*this);
  }
}

Animator& playOnEnable(GameObject& object, Clip clip) {
  auto& animator = object.add<Animator>();
  // The single state is the entry. Switching the object off resets the layer, so the next
  // switch-on begins the clip anew.
  animator.state("play", std::move(clip));
  return animator;
}

}  // namespace quill
