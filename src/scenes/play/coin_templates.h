#pragma once

#include "platform/engine/template.h"

namespace quill {

/// The emitter that a bursting gem creates and sends `getCoinsCalc`.
Template coinBurstTemplate();
/// One coin of the pool.
Template coinTemplate();
/// The glint on the counter when a coin arrives, in canvas units.
Template coinArrivalTemplate();

}  // namespace quill
