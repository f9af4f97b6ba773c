// Conversions of the data-set mapper (attribute text to a field) and of the save-file mapping
// (a stored number to an int field). They never fail: what cannot be read gives 0, false or NaN.
#pragma once

#include <cstdint>
#include <string_view>

namespace Ludora {

class LuConvert {
  public:
    // True when the text begins with an integer other than 0 ("1", "-1", "1.5"); "0.9", "true"
    // and "" give false.
    static bool TextToFlag(std::string_view text);
    // The longest leading decimal number (sign, digits, fraction, exponent); NaN without one.
    static double TextToNumber(std::string_view text);
    // The leading number with its fraction dropped toward zero, modulo 2^32; 0 without one.
    static std::int32_t TextToInt(std::string_view text) { return NumberToInt(TextToNumber(text)); }
    static std::uint32_t TextToUInt(std::string_view text) { return NumberToUInt(TextToNumber(text)); }
    // Fraction dropped toward zero, then wrapped modulo 2^32; NaN and infinities give 0.
    static std::int32_t NumberToInt(double d) { return static_cast<std::int32_t>(NumberToUInt(d)); }
    static std::uint32_t NumberToUInt(double d);
};

}  // namespace Ludora
