#pragma once

#include "platform/date_time.h"

namespace quill {

class Random;
class systemScript;

/// 20270309 for 9 March 2027: it grows with every calendar day.
int dayNumber(DateTime time);

/// Makes the first open mission of the day the current one. On a new day it first draws three new missions,
/// and saves them. A calendar that was turned back changes nothing until it has caught up.
void refreshDailyMissions(systemScript& store, DateTime now, Random& random);

}  // namespace quill
