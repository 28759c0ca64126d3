#pragma once

#include "platform/engine/template.h"
#include "play/gem/tum_type.h"

namespace quill {

/// A gem of the field, with its body, looks, clips and effects. It is sized in world units, in which a single
/// gem is 0.7 across, not in canvas units. `coinGene` emits the coins of its bursts. The
/// pool of merge effects in `partners` is made by the field.
Template gemTemplate(const Template& coinGene, const GemPartners& partners);

}  // namespace quill
