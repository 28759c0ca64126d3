#include "scenes/kit/labels.h"

#include "data/system_script.h"
#include "scenes/kit/pictures.h"
#include "scenes/stage.h"

namespace quill::kit {
namespace {

class LanguageFollower : public Component {
 public:
  struct Setup {
    Ref<Text> text;
    Localized row;
    /// Holds the player's language.
    Ref<systemScript> store;
  };

  explicit LanguageFollower(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    if (shown_ != setup_.store->language) setText(*setup_.text, setup_.row, shown_ = setup_.store->language);
  }

  Setup setup_;
  int shown_ = -1;
};

}  // namespace

Text& label(GameObject& parent, std::string name, Vec2 at, TextStyle style, std::string text) {
  Text& added = parent.addChild(std::move(name), at).add<Text>(std::move(style));
  added.text = std::move(text);
  return added;
}

Text& label(GameObject& parent, std::string name, Vec2 at, TextStyle style, const Localized& row) {
  Text& added = label(parent, std::move(name), at, std::move(style));
  localize(added, row);
  return added;
}

Text& ribbon(GameObject& holder, const Sprite& sprite) {
  picture(holder, sprite, {0, -10}, {760, 150});
  return label(holder, "words", {0, 6}, heading({480, 84}, 62).coloured(kIvory).outlined(3));
}

// The store comes from the stage here rather than from every caller, since texts are localized in dozens of
// places. It is taken as the text is made, so that a scene without it fails at its first text.
void localize(Text& text, const Localized& row) {
  setText(text, row, kEnglish);
  GameObject& object = text.object();
  object.add<LanguageFollower>(
      {.text = text, .row = row, .store = Stage::of(object.scene()).system.get<systemScript>()});
}

}  // namespace quill::kit
