#pragma once

#include "scenes/stage.h"

namespace quill {

/// The title, with its settings panel and its how-to pages.
void buildTitle(const Stage& stage);

}  // namespace quill
