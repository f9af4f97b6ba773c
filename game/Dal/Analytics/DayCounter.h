#pragma once
// The day counter of the profile: a start counts one 24-hour step when at least 86,400,000 ms have
// passed since the last counted step (never more than one, however long the player was away);
// each step after the first makes the retention report of the day that has just ended due.
#include <cstdint>
#include <optional>

namespace Vx {

inline constexpr double kDayMilliseconds = 86400000.0;

struct DayStep {
    bool counted = false;
    std::int32_t nbDayPlayedGame = 0;  // the counter after this start
    double lastAppLaunchedDate = 0;    // ms since the epoch; moves only with a counted step
    std::optional<int> reportDay;      // the day to report (counter - 1), when the counter passed 1
};

// Times are milliseconds since the epoch; a profile without a last step date counts one now.
DayStep CountDayStep(double nowMs, std::optional<double> lastAppLaunchedMs, std::int32_t nbDayPlayedGame);

}  // namespace Vx
