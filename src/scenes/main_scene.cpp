#include "scenes/boot/boot_scenes.h"
#include "scenes/kit/sky.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"
#include "screens/boot/first_loading.h"

namespace quill {
namespace {

/// In the order of building: a screen may use the components of those before it.
constexpr void (*kBuilders[])(const Stage&) = {
    // The store.

    // The ad controller, the ranking data and the screens of online/.

    // The game itself.

    // The gem collection.

    // The title and the result screen.

    buildLogo,
};

}  // namespace

void addScenes(Engine& engine) {
  engine.addScene(kLoadingSceneName, {kit::nightSky, buildLoading});

  SceneRecipe recipe{kit::nightSky, Stage::create};
  for (const auto build : kBuilders) recipe.emplace_back([build](Scene& scene) { build(Stage::of(scene)); });
  engine.addScene(kMainSceneName, std::move(recipe));
}

}  // namespace quill
