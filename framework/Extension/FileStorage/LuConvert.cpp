#include "framework/Extension/FileStorage/LuConvert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Ludora {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading white space is skipped, as the number readers of the data sets always did.
std::string_view SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return text.substr(i);
}

}  // namespace

bool LuConvert::TextToFlag(std::string_view text) {
    text = SkipSpace(text);
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    bool nonZero = false;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) nonZero = nonZero || text[i] != '0';
    return i > 0 && nonZero;
}

double LuConvert::TextToNumber(std::string_view text) {
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars also reads "inf" and "nan"; only digits (or a point and a digit) start a number.
    bool startsNumber =
        !text.empty() && (IsDigit(text[0]) || (text[0] == '.' && text.size() > 1 && IsDigit(text[1])));
    if (!startsNumber) return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Past the range of a double: a negative exponent means too small (0), else too large.
        std::string_view number(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
        std::size_t e = number.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::uint32_t LuConvert::NumberToUInt(double d) {
    if (!std::isfinite(d)) return 0;
    double wrapped = std::fmod(std::trunc(d), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

}  // namespace Ludora
