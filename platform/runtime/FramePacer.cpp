#include "platform/runtime/FramePacer.h"

#include <time.h>

#include <algorithm>
#include <cmath>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace runtime {
namespace {
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
// A sleeper wakes up to a hundred microseconds late even with the timer slack at its lowest (seen on
// a virtual machine); a little spin makes up for that, and no more, since spinning is what the sleep
// is there to avoid: 0.1 ms of a 16.7 ms frame.
constexpr std::int64_t kSpin = 100'000;
// How early a present that did wait for the display may come back.
constexpr std::int64_t kVsyncSlack = 500'000;

timespec toTimespec(std::int64_t ns) {
    return timespec{static_cast<time_t>(ns / kNanosecondsPerSecond),
                    static_cast<long>(ns % kNanosecondsPerSecond)};
}
}  // namespace

std::int64_t FramePacer::nowNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * kNanosecondsPerSecond + t.tv_nsec;
}

FramePacer::FramePacer(double framesPerSecond)
    : period_(
          static_cast<std::int64_t>(std::llround(kNanosecondsPerSecond / std::max(1.0, framesPerSecond)))),
      last_(nowNanoseconds()),
      next_(last_ + period_) {
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
}

void FramePacer::sleepUntil(std::int64_t deadline) {
    const std::int64_t wake = deadline - kSpin;
    if (nowNanoseconds() < wake) {
        const timespec at = toTimespec(wake);
        // Interrupted by a signal: return now, in case it asked the loop to stop.
        if (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) return;
    }
    while (nowNanoseconds() < deadline) {
    }
}

double FramePacer::wait() {
    std::int64_t now = nowNanoseconds();
    if (vsync_) {
        // A present that waited for the display ends about a period after the frame began; one that
        // came back sooner did not wait (a driver ignoring the swap interval), and the game must not
        // run faster than its rate for it.
        if (now < last_ + period_ - kVsyncSlack) sleepUntil(last_ + period_);
    } else if (now < next_) {
        sleepUntil(next_);
    }
    now = nowNanoseconds();
    next_ = (vsync_ || now - next_ > period_) ? now + period_ : next_ + period_;
    const double passed = static_cast<double>(now - last_) / kNanosecondsPerSecond;
    last_ = now;
    return passed;
}

}  // namespace runtime
