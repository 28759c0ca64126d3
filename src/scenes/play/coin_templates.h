#pragma once

#include "platform/engine/template.h"
#include "play/coins/coin_script.h"

namespace quill {

/// The emitter that a bursting gem creates and sends `getCoinsCalc`.
Template coinBurstTemplate(GameObject& coinPool);
/// One coin of the pool, which flies to `partners.goal`.
Template coinTemplate(const coinScript::Setup& partners);
/// The glint on the counter when a coin arrives, in canvas units.
Template coinArrivalTemplate();

}  // namespace quill
