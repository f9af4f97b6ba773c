#pragma once
// A TrueType face registered by name: its bytes, and what stays the same at every pixel size (the
// advances and kerning in font units, the ligatures the face forms), read from one reference
// opening at one font unit per pixel.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace display {

class OutlineFace {
  public:
    // The bytes are shared: SDL_ttf reads them for as long as a font made from them is open.
    OutlineFace(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    ~OutlineFace();
    OutlineFace(const OutlineFace&) = delete;
    OutlineFace& operator=(const OutlineFace&) = delete;

    const std::string& name() const { return name_; }
    // A new font at that size, light hinting, optionally emboldened (the caller closes it); null
    // when the bytes do not read.
    TTF_Font* open(int pixelSize, bool synthBold) const;
    bool isOpen() const { return reference_ != nullptr; }
    // Closes the reference opening; nothing opens at any size after it.
    void close();

    int unitsPerEm() const { return unitsPerEm_; }
    int advance(char32_t c);
    int kerning(char32_t first, char32_t second);
    // The text's code points as the shaper draws them: the ligatures the face forms in place of
    // their letters.
    void shape(std::string_view utf8, std::vector<char32_t>& out);

  private:
    struct Ligature {
        std::u32string_view letters;
        char32_t glyph;
    };
    void findLigatures();

    std::string name_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    int unitsPerEm_ = 2048;
    TTF_Font* reference_ = nullptr;
    std::vector<Ligature> ligatures_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace display
