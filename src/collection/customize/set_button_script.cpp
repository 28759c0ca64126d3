/*
 * Shows one slot and passes its taps to the screen, which answers with selectEnabled or
 * selectDisabled, so a tap lights nothing by itself. Drawing by message also writes the line-up
 * and saves the gem, while onEnable only shows.
 */
#include "collection/customize/set_button_script.h"

#include "collection/customize/customize_script.h"
#include "data/system_script.h"
#include "platform/graphics/gem_view.h"

namespace quill {

// The saved game may have been reset since the screen was last open.
void setButtonScript::onEnable() { show(setup_.sysCash->set[setup_.setNumber]); }

void setButtonScript::selectCalc() {
  send(setup_.customObj, &CustomizeRecieveMessage::selectCalc, setup_.setNumber);
}

void setButtonScript::drawGems(int gemId) {
  show(gemId);
  if (!isGemId(gemId)) return;
  setup_.sysCash->set[setup_.setNumber] = gemId;
  send(setup_.sysCash->object(), &SysRecieveMessage::SaveCalc, gemId);
}

void setButtonScript::disabledSelectCalc() {
  selectDisabled();
  setup_.customObj->get<customizeScript>().tapSet = false;
}

void setButtonScript::show(int gemId) {
  // Comes before the id check, so even an invalid id takes the highlight off.
  selectDisabled();
  if (!isGemId(gemId)) return;
  setup_.gemImg->show(gemId);
  showGrade(setup_.stars, setup_.sysCash->gemData[gemId].grade);
}

}  // namespace quill
