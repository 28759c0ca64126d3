#pragma once

#include "platform/engine/template.h"

namespace quill {
class systemScript;
}

namespace quill::customize {

/// The panel of one line-up gem, with its `setGemScript` and the buttons "details" and "levelUp". `screen` is
/// the object that will carry the `customizeScript`; a panel made before it does, or for another object,
/// fails as it is made.
Template gemPanelTemplate(systemScript& store, GameObject& screen);

}  // namespace quill::customize
