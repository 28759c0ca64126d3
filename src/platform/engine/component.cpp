/*
 * Gives components their way to the scene and the engine, and turns changes of state into
 * lifecycle steps. Enabling a component and switching its object both end in settle, which
 * compares the flags of what has been announced with the present state and runs what is due. Each
 * flag changes before its step is called, so a nested settle does not repeat that step.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace quill {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return scene().engine(); }
const Platform& Component::platform() const { return engine().platform(); }
const Pointer& Component::pointer() const { return engine().input().pointer(); }
Random& Component::random() const { return engine().random(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  settle();
}

void Component::after(float seconds, std::function<void()> action) {
  scene().timedActions_.push_back({*this, stops_, seconds, std::move(action)});
}

// Any step may switch the object again, which comes back here: each test reads the state afresh.
void Component::settle() {
  if (object_->active()) {
    objectWasOn_ = true;
    if (!created_) {
      created_ = true;
      scene().guard(*object_, [this] { onCreate(); });
    }
  }
  if (running_ != (enabled_ && object_->active())) {
    running_ = !running_;
    scene().runningChanged_ = true;
    if (running_) {
      scene().guard(*object_, [this] { onEnable(); });
    } else {
      // Raised before onDisable, so an action scheduled in that step carries the new count.
      ++stops_;
      scene().guard(*object_, [this] { onDisable(); });
    }
  }
  if (objectWasOn_ && !object_->active()) {
    objectWasOn_ = false;
    scene().guard(*object_, [this] { onObjectOff(); });
  }
}

}  // namespace quill
