#pragma once

// Small components that let a screen's looks follow what its rules hold.

#include <functional>

#include "platform/animation/clip.h"

namespace quill::kit {

/// Fades `object` in while `wanted` holds and out while it does not. It is switched on faded out.
void fadeWith(GameObject& object, float seconds, std::function<bool()> wanted);
/// The same, quickly, and it is switched on as `wanted` has it.
void showWhile(GameObject& object, std::function<bool()> wanted);

/// A switched-off, empty sibling of `view` for the rules to switch at once, while `view` fades after it.
GameObject& switchFor(GameObject& view, float seconds = 0.2f);

/// Gives `object` an animator that plays `clip` each time `value` rises.
void playOnRise(GameObject& object, Clip clip, std::function<float()> value);

/// Destroys `object` as soon as it, or its screen, is switched off.
void removeWhenOff(GameObject& object);

/// Calls `follow` late in every frame, after the rules have had their turn.
void everyFrame(GameObject& object, std::function<void()> follow);

}  // namespace quill::kit
