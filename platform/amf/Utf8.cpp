#include "platform/amf/Utf8.h"

#include <cstddef>

namespace amf {

bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The second byte's range excludes overlong forms (E0, F0), surrogates (ED) and code
        // points past U+10FFFF (F4); C0, C1 and F5..FF never start a sequence.
        std::ptrdiff_t trail = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= trail || p[1] < low || p[1] > high) return false;
        for (std::ptrdiff_t i = 2; i <= trail; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
        }
        p += trail + 1;
    }
    return true;
}

}  // namespace amf
