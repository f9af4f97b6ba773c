/*
 * Answers each reading from the replacement source when one is set, else from the system clock, so
 * a setter takes effect from the next reading.
 */
#include "platform/runtime/Clock.h"

#include <chrono>

namespace runtime {
namespace {
// A local static is built on first use, so the source is usable even during the static
// initialisation of another source file.
std::function<double()>& epochSource() {
    static std::function<double()> source;
    return source;
}
std::function<std::uint64_t()>& uptimeSource() {
    static std::function<std::uint64_t()> source;
    return source;
}
// The zero point of the uptime; steady_clock does not jump when the system time is changed.
const auto kStart = std::chrono::steady_clock::now();
}  // namespace

double Clock::epochMilliseconds() {
    if (auto& s = epochSource(); s) return s();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::uint64_t Clock::uptimeMilliseconds() {
    if (auto& s = uptimeSource(); s) return s();
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - kStart).count());
}

void Clock::setEpochSource(std::function<double()> source) { epochSource() = std::move(source); }

void Clock::setUptimeSource(std::function<std::uint64_t()> source) { uptimeSource() = std::move(source); }

}  // namespace runtime
