/*
 * Holds the icon sprites and builds a picture whose sprite is looked up from the stored icon
 * number whenever it is enabled.
 */
#include "scenes/login/player_portrait.h"

#include <algorithm>

#include "data/system_script.h"
#include "scenes/kit/pictures.h"

namespace quill {
namespace {

class IconFollower : public Component {
 public:
  struct Setup {
    Ref<systemScript> store;
  };

  explicit IconFollower(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onEnable() override {
    // Keeps the index inside the array: a stored 0 becomes icon 1 and index 0, a stored 9 becomes
    // icon 3 and index 2.
    const int icon = std::clamp<int>(setup_.store->iconNum, kManIcon, kNeutralIcon);
    object().get<Image>().sprite = playerIconSprites()[icon - kManIcon];
  }

  Setup setup_;
};

}  // namespace

const std::array<Sprite, kPlayerIconCount>& playerIconSprites() {
  static const std::array<Sprite, kPlayerIconCount> sprites = {"online/icon_man", "online/icon_woman",
                                                               "online/icon_neutral"};
  return sprites;
}

Image& playerPortrait(GameObject& parent, systemScript& store, Vec2 at, float diameter) {
  // The first sprite is only a starting value, which IconFollower replaces on enabling.
  Image& image = kit::picture(parent, playerIconSprites().front(), at, Vec2(diameter));
  image.object().name = "portrait";
  image.object().add<IconFollower>({store});
  return image;
}

}  // namespace quill
