/*
 * Closes the ranking in two stages: first a sound and the "end" trigger, later the switch to the
 * title.
 */
#include "online/ranking_ctrl_script.h"

#include "platform/animation/animator.h"
#include "platform/engine/scene.h"

namespace quill {

void rankingCtrlScript::endCalc() {
  scene().instantiate(setup_.tapSE);
  object().get<Animator>().setTrigger("end");
}

void rankingCtrlScript::moveTitleCalc() {
  setup_.titleRoot->setActive(true);
  object().setActive(false);
}

}  // namespace quill
