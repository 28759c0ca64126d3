/*
 * Draws one owned gem from the saved game and turns a tap into a message to the screen. The
 * screen's tapSet decides what the tap means, and drawGems has to run first, because it sets the
 * gem that a tap acts on.
 */
#include "collection/customize/ichiran_script.h"

#include <algorithm>

#include "collection/customize/customize_script.h"
#include "data/system_script.h"
#include "platform/engine/scene.h"
#include "platform/graphics/gem_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quill {

void ichiranScript::onEnable() { setup_.blkObj->setActive(false); }

void ichiranScript::drawGems(int gemId) {
  if (!isGemId(gemId)) return;
  kind = gemId;
  const Gems_s& gem = setup_.sysCash->gemData[kind];
  setup_.newImg->setActive(gem.newFlag == 0);
  setup_.gemImg->show(kind);
  showGrade(setup_.stars, gem.grade);
  setup_.lvTxt->text = "LV : " + std::to_string(gem.GemLevel);
  // Read from the line-up itself, so an exchange calls for a redraw of the displaced gem's cell
  // too.
  setup_.equipImg->setActive(std::ranges::count(setup_.sysCash->set, kind) > 0);
}

void ichiranScript::buttonCalc() {
  GameObject& screen = setup_.customCash->object();
  // This path leaves newFlag alone: putting a gem into a slot does not count as looking at it.
  if (setup_.customCash->tapSet) {
    send(screen, &CustomizeRecieveMessage::changeGemCalc, setup_.customCash->setNumber, kind);
    return;
  }
  setup_.newImg->setActive(false);
  setup_.sysCash->gemData[kind].newFlag = 1;
  send(setup_.sysCash->object(), &SysRecieveMessage::SaveCalc, kind);
  send(screen, &CustomizeRecieveMessage::DrawInformation, kind);
}

void ichiranScript::setTappable(bool tappable) {
  setup_.blkObj->setActive(!tappable);
  setup_.button->interactable = tappable;
}

}  // namespace quill
