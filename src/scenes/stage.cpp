#include "scenes/stage.h"

#include "platform/ui/canvas.h"

namespace quill {
namespace {

GameObject& topLevel(Scene& scene, const std::string& name) {
  for (const auto& object : scene.root().children()) {
    if (object->name == name) return *object;
  }
  return scene.root().addChild(name);
}

}  // namespace

Stage Stage::of(Scene& scene) {
  const auto get = [&scene](const char* name) -> GameObject& { return topLevel(scene, name); };
  return {scene,          get("system"), get("ads"),    get("rankingData"), get("logoScreen"), get("login"),
          get("title"),   get("ranking"), get("play"),  get("result"),      get("customize"),  get("gemBox")};
}

Stage Stage::create(Scene& scene) {
  const Stage stage = of(scene);
  stage.system.tag = "system";
  stage.play.setActive(false);
  for (GameObject* screen :
       {&stage.logo, &stage.login, &stage.title, &stage.ranking, &stage.result, &stage.customize, &stage.gemBox}) {
    screen->setActive(false);
    screen->add<Canvas>();
  }
  return stage;
}

}  // namespace quill
