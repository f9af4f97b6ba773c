// The day counter of a profile: one step per 24 hours, counted from the last counted step (not
// from the last start, nor by calendar day), and at most one step per start.
#pragma once

#include <functional>

#include "game/Bll/Model/Session/Session.h"

namespace Vx {

struct DayCounter {
    static constexpr double kDayMs = 86'400'000;

    // Counts a step when `nowMs` (ms since the epoch) is at least a day after lastAppLaunchedDate
    // (a missing date counts as the epoch): adds 1 to nbDayPlayedGame, calls `report` when the
    // count is now above 1 (the first step closes no day), then moves the date to `nowMs`. A
    // report that throws leaves the date where it was. True when a step was counted.
    static bool Advance(Session& session, double nowMs, const std::function<void()>& report);
};

}  // namespace Vx
