#pragma once

#include "scenes/kit/controls.h"

namespace quill::kit {

/// Something laid over a screen, on a dark backdrop that keeps touches from what is beneath. Rules open and
/// close it by switching `root`, at once; what is seen follows, easing in and out.
struct Popup {
  /// Switched off at first. It draws nothing: hand it to the rules, and put their components on it.
  GameObject& root;
  /// Everything that is seen goes in here. It is active as soon as `root` is.
  GameObject& card;
};

/// With an empty card. The object called `name` is the one that is seen.
Popup popup(GameObject& parent, const std::string& name);
/// With a panel of that size as the card.
Popup dialog(GameObject& parent, const std::string& name, Vec2 size);

inline constexpr float kNoticeIconSize = 170;

/// A dialog that says one thing, with an icon over it, and has one button, called "close".
struct Notice : Popup {
  Text& message;
  TextButton close;
};

Notice notice(GameObject& parent, const std::string& name, const Sprite& icon);

/// A turning ring on a light backdrop, for a wait on the network. Returns its `root`.
GameObject& loadingMark(GameObject& parent, const std::string& name);

}  // namespace quill::kit
