/*
 * Detects a double press by comparing the key and time of this call with those the previous call
 * stored.
 */
#include "game/Gll/UserController/UControllerUtil.h"

#include <cmath>

#include "platform/runtime/Clock.h"

namespace Vx {

bool UControllerUtil::IsDoublePress(std::uint32_t keyCode, std::uint32_t timeDetection) {
    // The clock's milliseconds kept in 32 bits, as the counters are.
    const double now = std::fmod(runtime::Clock::epochMilliseconds(), 4294967296.0);
    currentTime = static_cast<std::uint32_t>(now);
    // Summed in 64 bits so the limit cannot wrap: 4294967290 + 250 stays 4294967540 instead of
    // becoming 244. The limit itself is excluded.
    const bool isDouble = static_cast<std::uint64_t>(currentTime) <
                              static_cast<std::uint64_t>(timeFirstPress) + timeDetection &&
                          keyCode == firstKeyPress;
    firstKeyPress = keyCode;
    timeFirstPress = currentTime;
    return isDouble;
}

}  // namespace Vx
