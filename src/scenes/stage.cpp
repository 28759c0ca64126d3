/*
 * Makes the fixed top-level objects of a scene by name and gathers references to them in a Stage.
 * Creation ends by looking the objects up again, so a fresh Stage and a later one come by the same
 * path. A name that cannot be found throws, so a Stage is never handed out half filled.
 */
#include "scenes/stage.h"

#include <stdexcept>

#include "platform/ui/canvas.h"

namespace quill {
namespace {

/// The names of the top-level objects, in scene order.
constexpr std::array kTopLevel{"system",  "ads",  "rankingData", "logoScreen", "login", "title",
                               "ranking", "play", "result",      "customize",  "gemBox"};
constexpr const char* kPlayCanvas = "playCanvas";

GameObject& childOf(const GameObject& parent, std::string_view name) {
  for (const auto& object : parent.children()) {
    if (object->name == name) return *object;
  }
  throw std::logic_error(parent.path() + " has no child " + std::string(name));
}

}  // namespace

Stage Stage::of(Scene& scene) {
  const auto get = [&scene](const char* name) -> GameObject& { return childOf(scene.root(), name); };
  // Filled by position: after the scene the fields are all GameObject&, so two swapped lines would
  // still compile. Keep to the order of the fields.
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
          childOf(get("play"), kPlayCanvas)};
}

Stage Stage::create(Scene& scene) {
  for (const char* name : kTopLevel) scene.root().addChild(name);
  childOf(scene.root(), "play").addChild(kPlayCanvas);
  const Stage stage = of(scene);
  for (GameObject* screen : stage.screens()) {
    screen->setActive(false);
    if (screen != &stage.play) screen->add<Canvas>();
  }
  return stage;
}

}  // namespace quill
