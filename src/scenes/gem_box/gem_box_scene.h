/*
 * Declares the builder that fills the stage's gemBox object.
 */
#pragma once

#include "scenes/stage.h"

namespace quill {

void buildGemBox(const Stage& stage);

}  // namespace quill
