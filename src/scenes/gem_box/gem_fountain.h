#pragma once

#include "collection/gem_info/gems_up_script.h"

namespace quill {

/// The spray of little gems that leaves the treasure box as its lid flies open.
gemsUpScript& addGemFountain(GameObject& parent);

}  // namespace quill
