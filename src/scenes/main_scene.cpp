#include "menus/boot/first_loading.h"
#include "online/ad_controller_script.h"
#include "online/ranking_data_script.h"
#include "scenes/boot/boot_scenes.h"
#include "scenes/customize/customize_scene.h"
#include "scenes/gem_box/gem_box_scene.h"
#include "scenes/kit/sky.h"
#include "scenes/login/login_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/player_preferences.h"
#include "scenes/ranking/ranking_scene.h"
#include "scenes/result/result_scene.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"
#include "scenes/title/title_scene.h"
#include "scenes/video/video_scene.h"

namespace quill {
namespace {

void buildServices(const Stage& stage) {
  stage.system.add<PlayerPreferences>({stage.system.add<systemScript>()});
  stage.ads.add<adControllerScript>({.titleRoot = stage.title, .uiObj = stage.playCanvas});
  stage.rankingData.add<rankingDataScript>(
      {.sysObj = stage.system, .titleRoot = stage.title, .resultRoot = stage.result});
}

/// In the order of building: a screen may use the components of those before it.
constexpr void (*kBuilders[])(const Stage&) = {
    buildServices,

    // The login, the ranking and the video.
    buildLogin,
    buildRanking,
    buildVideo,

    // The game itself.
    buildPlay,

    // The gem collection.
    buildCustomize,
    buildGemBox,

    // The title and the result screen.
    buildTitle,
    buildResult,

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
