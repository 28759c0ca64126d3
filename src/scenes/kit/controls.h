#pragma once

// The things that are touched. Each function adds one child to `parent`, centred on `at`.

#include "platform/graphics/image.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "scenes/kit/labels.h"

namespace quill::kit {

enum class ButtonStyle {
  /// The one thing that a screen wants the player to do.
  kGold,
  kGlass,
};

/// A button that sinks, ticks and springs back under the finger, and dims while it is not interactable.
struct Pressable {
  /// Carries the `Button`. Move, scale and switch this one.
  GameObject& object;
  /// What sinks. Add to this one.
  GameObject& face;
  Button& button;
};

struct TextButton : Pressable {
  Image& ground;
  Text& label;
};

struct IconButton : Pressable {
  Image& icon;
};

/// With an empty face. The touch area grows to `kTouchHeight` if the face is smaller.
Pressable pressable(GameObject& parent, std::string name, Vec2 at, Vec2 size);
/// The same for an object that is there already, such as the root of a template.
Pressable pressable(GameObject& object, Vec2 size);

TextButton button(GameObject& parent, std::string name, Vec2 at, Vec2 size,
                  ButtonStyle style = ButtonStyle::kGlass);
/// With a label that follows the player's language.
TextButton button(GameObject& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style,
                  const Localized& row);

/// A glass disc with a gold icon from assets/art/icons/.
IconButton roundButton(GameObject& parent, std::string name, Vec2 at, const Sprite& icon,
                       float diameter = 130);

Slider& slider(GameObject& parent, std::string name, Vec2 at, float width);

struct ScrollList {
  ScrollView& view;
  /// Its origin is the middle of its top edge.
  GameObject& content;
};

/// With a thumb that shows the place.
ScrollList scrollList(GameObject& parent, std::string name, Vec2 at, Vec2 size, float contentHeight);

struct TextField {
  TextInput& input;
  Text& placeholder;
};

TextField textField(GameObject& parent, std::string name, Vec2 at, Vec2 size);

}  // namespace quill::kit
