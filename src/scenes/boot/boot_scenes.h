/*
 * Declares the builders of the loading scene and of the logo page that comes after it.
 */
#pragma once

#include "scenes/stage.h"

namespace quill {

void buildLoading(Scene& scene);
void buildLogo(const Stage& stage);

}  // namespace quill
