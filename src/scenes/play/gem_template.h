#pragma once

#include "platform/engine/template.h"

namespace quill {

/// A gem of the field, with its body, looks, clips and effects. `coinGene` emits the coins of its bursts.
Template gemTemplate(const Template& coinGene);

}  // namespace quill
