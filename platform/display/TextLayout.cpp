/*
 * Turns UTF-8 text into measured lines. breakLines cuts at line breaks first, then fills each line
 * word by word, and hands a word wider than the line to splitLongWord, which steps through it with
 * nextCodePoint. The piece left after such a split goes back to breakLines, so the next word can
 * join it.
 */
#include "platform/display/TextLayout.h"

namespace display {

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the payload bits of the lead byte. E2 82 AC has two bytes to follow: 2, then
    // 130, then 8364, which is U+20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is left unread, so it starts the next code point.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

namespace {
// Splits a word that is wider than the line on its own, at code-point boundaries.
void splitLongWord(std::string_view word, double maxWidth, const MeasureFn& measure, std::vector<TextLine>& out,
                   std::string& current) {
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t start = i;
        std::size_t end = i;
        while (end < word.size()) {
            std::size_t next = end;
            nextCodePoint(word, next);
            // At least one code point is taken even when it is too wide, or the loop would never
            // end. At width 25 and 10 per letter, abcde gives ab and cd as lines and leaves e in
            // current.
            if (measure(word.substr(start, next - start)) > maxWidth && end > start) break;
            end = next;
        }
        std::string_view piece = word.substr(start, end - start);
        if (end < word.size()) out.push_back({std::string(piece), measure(piece)});
        else current = std::string(piece);
        i = end;
    }
}
}  // namespace

std::vector<TextLine> breakLines(std::string_view text, double maxWidth, bool wordWrap, const MeasureFn& measure) {
    std::vector<TextLine> lines;
    std::size_t pos = 0;
    while (true) {
        std::size_t nl = text.find('\n', pos);
        std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (!wordWrap || measure(para) <= maxWidth) {
            lines.push_back({std::string(para), measure(para)});
        } else {
            std::string current;
            std::size_t w = 0;
            while (w <= para.size()) {
                std::size_t sp = para.find(' ', w);
                std::string_view word = para.substr(w, sp == std::string_view::npos ? std::string_view::npos : sp - w);
                std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
                if (measure(candidate) <= maxWidth) {
                    current = std::move(candidate);
                } else {
                    // The space at the break is dropped from both lines.
                    if (!current.empty()) lines.push_back({current, measure(current)});
                    current.clear();
                    if (measure(word) > maxWidth) splitLongWord(word, maxWidth, measure, lines, current);
                    else current = std::string(word);
                }
                if (sp == std::string_view::npos) break;
                w = sp + 1;
            }
            lines.push_back({current, measure(current)});
        }
        // Text ending in a line break gets an empty last line, and empty text gives one empty
        // line.
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return lines;
}

}  // namespace display
