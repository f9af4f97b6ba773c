/*
 * Decides whether a new day has begun for a session and updates its counter and date.
 */
#include "game/Bll/Model/Session/DayCounter.h"

namespace Vx {

bool DayCounter::Advance(Session& session, double nowMs, const std::function<void()>& report) {
    const double last = session.lastAppLaunchedDate ? session.lastAppLaunchedDate->time : 0;
    // Exactly 86,400,000 ms counts; a NaN time does not, because the comparison is negated.
    if (!(nowMs - last >= kDayMs)) return false;
    session.nbDayPlayedGame += 1;
    if (session.nbDayPlayedGame > 1 && report) report();
    session.lastAppLaunchedDate = Ludora::LuDate{nowMs};
    return true;
}

}  // namespace Vx
