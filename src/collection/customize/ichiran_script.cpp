#include "collection/customize/ichiran_script.h"

#include <algorithm>

#include "collection/customize/customize_script.h"
#include "data/system_script.h"
#include "platform/engine/scene.h"
#include "platform/graphics/gem_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quill {

void ichiranScript::onEnable() {
  sysCash = findStore(scene());
  customCash = scene().findWithTag(kCustomizeTag)->get<customizeScript>();
  setup_.blkObj->setActive(false);
}

void ichiranScript::drawGems(int gemId) {
  if (!isGemId(gemId)) return;
  kind = gemId;
  const Gems_s& gem = sysCash->gemData[kind];
  setup_.newImg->setActive(gem.newFlag == 0);
  setup_.gemImg->show(kind);
  showGrade(setup_.stars, gem.grade);
  setup_.lvTxt->text = "LV : " + std::to_string(gem.GemLevel);
  setup_.equipImg->setActive(std::ranges::count(sysCash->set, kind) > 0);
}

void ichiranScript::buttonCalc() {
  GameObject& screen = customCash->object();
  if (customCash->tapSet) {
    send(screen, &CustomizeRecieveMessage::changeGemCalc, customCash->setNumber, kind);
    return;
  }
  setup_.newImg->setActive(false);
  sysCash->gemData[kind].newFlag = 1;
  send(sysCash->object(), &SysRecieveMessage::SaveCalc, kind);
  send(screen, &CustomizeRecieveMessage::DrawInformation, kind);
}

void ichiranScript::setTappable(bool tappable) {
  setup_.blkObj->setActive(!tappable);
  setup_.button->interactable = tappable;
}

}  // namespace quill
