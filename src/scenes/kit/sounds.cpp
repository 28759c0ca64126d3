/*
 * Makes short sounds as templates to be instantiated for each playing, and music as a looping
 * child object.
 */
#include "scenes/kit/sounds.h"

#include "scenes/kit/followers.h"

namespace quill::kit {

Template sound(const std::string& name) {
  // The name is captured by value, because the function runs after this call has returned.
  return {name, [name](GameObject& object) {
            object.add<AudioSource>({.sound = name, .playOnEnable = true, .oneShot = true});
            removeWhenOff(object);
          }};
}

AudioSource& music(GameObject& parent, const std::string& name, bool playOnEnable) {
  return parent.addChild(name).add<AudioSource>(
      {.sound = name, .bus = Bus::kMusic, .loop = true, .playOnEnable = playOnEnable});
}

}  // namespace quill::kit
