/*
 * Decides from plain values whether a start counts as a new day, without touching clock or
 * profile.
 */
#include "game/Dal/Analytics/DayCounter.h"

namespace Vx {

DayStep CountDayStep(double nowMs, std::optional<double> lastAppLaunchedMs, std::int32_t nbDayPlayedGame) {
    DayStep step;
    step.nbDayPlayedGame = nbDayPlayedGame;
    step.lastAppLaunchedDate = lastAppLaunchedMs.value_or(0);
    if (lastAppLaunchedMs && nowMs - *lastAppLaunchedMs < kDayMilliseconds) return step;
    step.counted = true;
    step.nbDayPlayedGame = nbDayPlayedGame + 1;
    // A counter of 2 and a gap of 50 hours give counter 3 and report day 2.
    if (step.nbDayPlayedGame > 1) step.reportDay = step.nbDayPlayedGame - 1;
    step.lastAppLaunchedDate = nowMs;
    return step;
}

}  // namespace Vx
