/*
 * Cuts, replaces and pads UTF-8 text, going through UTF-16 wherever a length or a position between
 * units matters. toUnits decodes a text into 16-bit units, the cut or insertion is made on those,
 * and toUtf8 encodes the result again, pairing surrogates as it goes. Replacing a non-empty string
 * stays in bytes, and padding converts only to measure.
 */
#include "framework/Helper/HlpString.h"

#include "platform/display/TextLayout.h"

namespace Ludora {
namespace {
// The loop has no step of its own: nextCodePoint takes i and has to move it past the character it
// read.
std::u16string toUnits(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = display::nextCodePoint(text, i);
        if (c >= 0x10000) {
            // A character above the 16-bit range becomes a surrogate pair. U+1F600 less 0x10000 is
            // 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten bits, 0x200, give
            // 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isHigh(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

std::string toUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            // Rejoins a pair, 0xD83D and 0xDE00 giving U+1F600 again. The ++i consumes the low
            // half, so that the loop does not meet it a second time as a lone surrogate.
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            appendUtf8(out, isHigh(u) || isLow(u) ? U'\uFFFD' : static_cast<char32_t>(u));
        }
    }
    return out;
}
}  // namespace

std::string HlpString::getCutedString(std::string_view text, std::uint32_t nbCarMax,
                                      std::string_view suffix) {
    const std::u16string units = toUnits(text);
    const std::u16string tail = toUnits(suffix);
    if (units.size() > nbCarMax && !tail.empty()) {
        // Must come before the subtraction below, which is unsigned and would wrap. With a limit
        // of 5 and the suffix "...", "abcdef" keeps 5 - 3 = 2 units and becomes "ab...".
        if (tail.size() > nbCarMax) return std::string(suffix);
        return toUtf8(std::u16string_view(units).substr(0, nbCarMax - tail.size())) + std::string(suffix);
    }
    // substr stops at the end of the text, so a shorter text comes back whole.
    return toUtf8(std::u16string_view(units).substr(0, nbCarMax));
}

std::string HlpString::replaceAll(std::string_view text, std::string_view find,
                                  std::string_view replacement) {
    if (find.empty()) {
        // Between every two units, never at the ends; one pass, so it cannot loop.
        const std::u16string units = toUnits(text);
        const std::u16string with = toUnits(replacement);
        std::u16string out;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (i > 0) out += with;
            out.push_back(units[i]);
        }
        return toUtf8(out);
    }
    // UTF-8 matches whole characters only, so bytes serve as well as units here.
    std::string out;
    std::size_t from = 0;
    // The search goes on in the source text after each match, so a replacement that contains the
    // searched string is not replaced again. "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        out.append(text.substr(from, at - from));
        out.append(replacement);
        from = at + find.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string HlpString::paddingLeft(std::string_view text, std::string_view padding, std::uint32_t length) {
    const std::size_t have = toUnits(text).size();
    std::string out;
    // Counts repetitions, not units: "7" padded with "ab" to 3 becomes "abab7".
    for (std::size_t i = have; i < length; ++i) out.append(padding);
    out.append(text);
    return out;
}

}  // namespace Ludora
