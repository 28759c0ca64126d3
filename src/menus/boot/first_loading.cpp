/*
 * Polls the load through a callback that re-arms itself, and holds the new scene back until the
 * bar has been drawn full.
 */
#include "menus/boot/first_loading.h"

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"

namespace quill {

void firstLoading::onCreate() {
  setup_.loadUI->setActive(true);
  setup_.sliderRoot->setActive(true);
}

void firstLoading::onStart() {
  after(1, [this] {
    async = &engine().loadScene(kMainSceneName);
    async->allowSceneActivation = false;
    followLoad();
  });
}

void firstLoading::followLoad() {
  if (async->progress < SceneLoad::kReady) {
    // The front slides in from the left: progress 0 puts it at -442 and 0.5 at -221.
    setup_.sliderFront->position = {async->progress * kBarTravel - kBarTravel, 0, 0};
    after(kFrameTime, [this] { followLoad(); });
    return;
  }
  object().get<Animator>().setTrigger("end");
  setup_.sliderFront->position = {0, 0, 0};
  async->allowSceneActivation = true;
}

}  // namespace quill
