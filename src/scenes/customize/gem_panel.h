#pragma once

#include "platform/engine/template.h"

namespace quill::customize {

/// The panel of one line-up gem, with its `setGemScript` and the buttons "details" and "levelUp".
Template gemPanelTemplate();

}  // namespace quill::customize
