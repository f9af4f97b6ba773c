#pragma once
// Double-press detection on the runtime's millisecond clock.
#include <cstdint>

namespace Vx {

class UControllerUtil {
  public:
    // True when the same code comes again within timeDetection ms of the previous press; every
    // call then remembers this press.
    bool IsDoublePress(std::uint32_t keyCode, std::uint32_t timeDetection = 250);

    std::uint32_t firstKeyPress = 0;
    std::uint32_t timeFirstPress = 0;
    std::uint32_t currentTime = 0;
};

}  // namespace Vx
