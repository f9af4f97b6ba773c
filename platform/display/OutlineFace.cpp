/*
 * Opens a font held in memory and answers questions about it that do not depend on the size drawn.
 * The constructor finds the units per em, opens the reference font at that size and uses it to
 * learn which ligatures the face forms; shape() later applies that list to text. Advances and
 * kerning are looked up on first request and cached, including the zero given when a lookup fails
 * or the reference font is closed.
 */
#include "platform/display/OutlineFace.h"

#include <SDL_ttf.h>

#include "platform/display/TextLayout.h"

namespace display {
namespace {
// Most significant byte first, as TrueType stores numbers: 08 00 reads as 2048. The caller must
// have checked that the bytes are there.
std::uint32_t bigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// From the 'head' table; 0 when the bytes have none.
int readUnitsPerEm(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12) return 0;
    const std::size_t tables = bigEndian(b, 4, 2);
    // The table directory follows a 12-byte header in records of 16 bytes. The second condition
    // stops the walk where the data ends, even if the header promises more tables.
    for (std::size_t i = 0; i < tables && 12 + 16 * i + 16 <= b.size(); ++i) {
        const std::size_t record = 12 + 16 * i;
        if (bigEndian(b, record, 4) != 0x68656164) continue;  // "head"
        const std::size_t at = bigEndian(b, record + 8, 4);
        if (at + 20 > b.size()) return 0;
        return static_cast<int>(bigEndian(b, at + 18, 2));
    }
    return 0;
}

// Writes at most three bytes per code point, which covers the ligatures measured here (U+FB01
// becomes EF AC 81); code points above U+FFFF need four and must not be passed in.
std::string toUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int lineWidth(TTF_Font* font, std::u32string_view text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, toUtf8(text).c_str(), &w, &h) == 0 ? w : -1;
}

// The Latin ligatures, longest first, as the shaper tries them.
constexpr std::u32string_view kLigatureLetters[] = {U"ffi", U"ffl", U"ff", U"fi", U"fl"};
// Matched by index with the letters above, so the two lists must keep the same order and length.
constexpr char32_t kLigatureGlyphs[] = {0xFB03, 0xFB04, 0xFB00, 0xFB01, 0xFB02};
}  // namespace

OutlineFace::OutlineFace(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
    if (!bytes_) return;
    // A value outside this range, or none found, leaves the default of 2048.
    if (int upem = readUnitsPerEm(*bytes_); upem >= 16 && upem <= 16384) unitsPerEm_ = upem;
    reference_ = open(unitsPerEm_, false);
    if (!reference_) return;
    // open() has just set light hinting, which could bend the measurements away from plain font
    // units.
    TTF_SetFontHinting(reference_, TTF_HINTING_NONE);
    findLigatures();
}

OutlineFace::~OutlineFace() {
    close();
}

void OutlineFace::close() {
    if (reference_) TTF_CloseFont(reference_);
    reference_ = nullptr;
}

TTF_Font* OutlineFace::open(int pixelSize, bool synthBold) const {
    if (!bytes_ || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) return nullptr;
    if (synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

// A ligature forms where the letters measure as its one glyph does.
void OutlineFace::findLigatures() {
    for (std::size_t i = 0; i < std::size(kLigatureGlyphs); ++i) {
        const char32_t glyph = kLigatureGlyphs[i];
        if (!TTF_GlyphIsProvided32(reference_, glyph)) continue;
        const int joined = lineWidth(reference_, std::u32string_view(&glyph, 1));
        // Requiring a positive width keeps two failed measurements, both -1, from passing as a
        // match.
        if (joined > 0 && lineWidth(reference_, kLigatureLetters[i]) == joined)
            ligatures_.push_back({kLigatureLetters[i], glyph});
    }
}

int OutlineFace::advance(char32_t c) {
    if (auto it = advances_.find(c); it != advances_.end()) return it->second;
    int a = 0;
    if (reference_ && TTF_GlyphMetrics32(reference_, c, nullptr, nullptr, nullptr, nullptr, &a) != 0) a = 0;
    advances_[c] = a;
    return a;
}

int OutlineFace::kerning(char32_t first, char32_t second) {
    // Both code points are packed into one key with their order kept, so AV and VA are separate
    // pairs.
    const std::uint64_t key = (static_cast<std::uint64_t>(first) << 32) | second;
    if (auto it = kernings_.find(key); it != kernings_.end()) return it->second;
    const int k = reference_ ? TTF_GetFontKerningSizeGlyphs32(reference_, first, second) : 0;
    kernings_[key] = k;
    return k;
}

void OutlineFace::shape(std::string_view utf8, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) out.push_back(nextCodePoint(utf8, i));
    if (ligatures_.empty()) return;
    // The list is compacted in place. The write position cannot pass the read position, so letters
    // still to be read are intact: "office" becomes o, U+FB03, c, e and shrinks from six entries
    // to four. Trying "ffi" before "ff" is what keeps the i from being left over.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size();) {
        const std::u32string_view rest(out.data() + i, out.size() - i);
        std::size_t used = 1;
        char32_t c = out[i];
        for (const Ligature& l : ligatures_) {
            if (rest.substr(0, l.letters.size()) != l.letters) continue;
            c = l.glyph;
            used = l.letters.size();
            break;
        }
        out[kept++] = c;
        i += used;
    }
    out.resize(kept);
}

}  // namespace display
