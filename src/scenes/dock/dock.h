#pragma once

#include <initializer_list>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace quill {

enum class Destination { kHome, kCustomize, kGemBox, kRanking };

/// The round, captioned buttons at the foot of a page that lead to other screens.
class Dock {
 public:
  /// From left to right.
  Dock(GameObject& page, std::initializer_list<Destination> destinations);

  /// Its children are the buttons.
  GameObject& object() const { return object_; }
  Button& to(Destination destination) const;

 private:
  GameObject& object_;
};

/// The look of one button alone, 220 high.
void drawDockButton(GameObject& face, Destination destination, float width = 300);

}  // namespace quill
