#pragma once

#include "scenes/stage.h"

namespace quill {

/// The login screen: the logo over the language step, the name step, the panels and the start prompt.
void buildLogin(const Stage& stage);

}  // namespace quill
