#include "scenes/kit/labels.h"

#include "data/system_script.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {
namespace {

class LanguageFollower : public Component {
 public:
  LanguageFollower(Text& text, const Localized& row) : text_(text), row_(row) {}

 private:
  void onCreate() override { store_ = findStore(scene()); }
  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    if (shown_ != store_->language) setText(*text_, row_, shown_ = store_->language);
  }

  Ref<Text> text_;
  Localized row_;
  Handle<systemScript> store_;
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

void localize(Text& text, const Localized& row) {
  setText(text, row, kEnglish);
  text.object().add<LanguageFollower>(text, row);
}

}  // namespace quill::kit
