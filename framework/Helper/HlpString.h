#pragma once
// Cutting, replacing and left padding of UTF-8 texts. Lengths and positions count 16-bit text
// units (UTF-16), as the game's texts were measured; a cut through a surrogate pair leaves U+FFFD.
#include <cstdint>
#include <string>
#include <string_view>

namespace Ludora {

class HlpString {
  public:
    // Longer than nbCarMax with a suffix: the first (nbCarMax − suffix length) units and the suffix
    // (only the suffix when it is longer than nbCarMax); otherwise the first nbCarMax units.
    static std::string getCutedString(std::string_view text, std::uint32_t nbCarMax,
                                      std::string_view suffix = {});
    // Every occurrence, left to right, without overlap; an empty find puts the replacement
    // between every two units.
    static std::string replaceAll(std::string_view text, std::string_view find, std::string_view replacement);
    // The padding repeated (length − text length) times before the text; never cuts.
    static std::string paddingLeft(std::string_view text, std::string_view padding, std::uint32_t length);
};

}  // namespace Ludora
