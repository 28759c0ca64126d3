#pragma once

#include "data/language.h"
#include "platform/animation/clip.h"

namespace quill {

/// A word across the screen, on a band of dark glass. It takes no touches, and is off until a clip brings it.
class Banner {
 public:
  Banner(GameObject& parent, std::string name, Vec2 at, const Localized& word, Colour colour);

  GameObject& object() const { return object_; }

  /// Adds to `clip`: the band opens and the word strikes it; the band closes.
  void open(Clip& clip, float time) const;
  void close(Clip& clip, float time) const;

 private:
  GameObject& object_;
  GameObject& band_;
  GameObject& word_;
};

}  // namespace quill
