#include "scenes/stage.h"

#include "platform/ui/canvas.h"

namespace quill {
namespace {

GameObject& childOf(GameObject& parent, const std::string& name) {
  for (const auto& object : parent.children()) {
    if (object->name == name) return *object;
  }
  return parent.addChild(name);
}

}  // namespace

Stage Stage::of(Scene& scene) {
  const auto get = [&scene](const char* name) -> GameObject& { return childOf(scene.root(), name); };
  return {scene,
          get("system"),
          get("ads"),
          get("rankingData"),
          get("logoScreen"),
          get("login"),
          get("title"),
          get("ranking"),
          get("play"),
          get("result"),
          get("customize"),
          get("gemBox"),
          childOf(get("play"), "playCanvas")};
}

Stage Stage::create(Scene& scene) {
  const Stage stage = of(scene);
  for (GameObject* screen : stage.screens()) {
    screen->setActive(false);
    if (screen != &stage.play) screen->add<Canvas>();
  }
  return stage;
}

}  // namespace quill
