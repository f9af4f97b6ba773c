/*
 * Splits a millisecond count by whole divisions into hours, minutes, seconds and rest, wraps each
 * with its own modulus and pads it with zeros to a minimum width.
 */
#include "framework/Helper/HlpTime.h"

#include "framework/Helper/HlpString.h"

namespace Ludora {

std::string HlpTime::MsToString(std::uint32_t ms) {
    const std::uint32_t s = ms / 1000, m = s / 60, h = m / 60;
    auto pad = [](std::uint32_t v, std::uint32_t width) {
        return HlpString::paddingLeft(std::to_string(v), "0", width);
    };
    return pad(h % 24, 2) + "h :" + pad(m % 60, 2) + "m :" + pad(s % 60, 2) + "s :" + pad(ms % 1000, 4) +
           "ms";
}

}  // namespace Ludora
