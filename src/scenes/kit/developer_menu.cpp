/*
 * Builds an optional menu for developers: a gear button that is always there and a column of
 * action buttons that starts switched off. Taps on the gear go to a debugMenuScript on the menu
 * object, which holds the column.
 */
#include "scenes/kit/developer_menu.h"

#include "menus/boot/debug_menu_script.h"
#include "platform/engine/engine.h"
#include "scenes/kit/controls.h"

namespace quill::kit {

void developerMenu(GameObject& canvas, const std::vector<DeveloperAction>& actions) {
  if (!canvas.scene().engine().platform().settings.developerMenu) return;

  GameObject& menu = canvas.addChild("developerMenu", {-475, 620});
  menu.order = kDeveloperOrder;
  GameObject& column = menu.addChild("actions");
  column.setActive(false);
  float y = 0;
  for (const DeveloperAction& action : actions) {
    // y drops before it is used, so the rows lie at -120, -240 and so on, clear of the gear at 0.
    // Their left edges meet the gear's at -45.
    const TextButton added = button(column, action.name, {185, y -= 120}, {460, kTouchHeight});
    added.label.text = action.name;
    added.button.onTap(action.run);
  }
  auto& toggle = menu.add<debugMenuScript>({.debugButtonObj = column});
  roundButton(menu, "developer", {0, 0}, "icons/gear", 90)
      .button.onTap(toggle, &debugMenuScript::debugButton);
}

}  // namespace quill::kit
