#pragma once
// Time as the runtime reads it. Tests replace the source so that nothing depends on the wall clock.
#include <cstdint>
#include <functional>

namespace runtime {

class Clock {
public:
    // Milliseconds since the Unix epoch (calendar time: save dates, day counters).
    static double epochMilliseconds();
    // Milliseconds since the program started (frame pacing, measurements, the gift's turning rays).
    static std::uint64_t uptimeMilliseconds();

    // Replaces the calendar source; an empty function restores the system clock.
    static void setEpochSource(std::function<double()> source);
    // Replaces the uptime source; an empty function restores the system clock.
    static void setUptimeSource(std::function<std::uint64_t()> source);
};

}  // namespace runtime
