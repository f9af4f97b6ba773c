/*
 * Lays out a text box lazily and draws it as textured quads. Setters that affect the layout only
 * mark it stale; the next render or measurement runs layout(), which also runs again when the
 * screen's pixel scale has changed. Both font kinds share one path: fitBlock breaks and shrinks
 * the text, placeLines aligns the lines, and a callback for the font kind turns each line into
 * entries of glyphs_. Colour and border are read while drawing, so changing them costs no layout.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "platform/display/Engine.h"
#include "platform/display/Fonts.h"
#include "platform/display/OutlineGlyphs.h"
#include "platform/display/Painter.h"
#include "platform/display/TextLayout.h"

#include <functional>

namespace display {
namespace {
// Shrinking goes in steps of one and ends at the first size at or below this, so 12 can reach 4
// and 12.5 can reach 3.5.
constexpr double kMinAutoSize = 4;

// Falls back to 1 without an engine or with a factor that is not positive, since the layout
// divides by this.
double screenScale() {
    Engine* e = Engine::current();
    double s = e ? e->contentScaleFactor() : 1.0;
    return s > 0 ? s : 1.0;
}

// The mode is the numeric value of HAlign or VAlign, so the order of those enums matters. Room 100
// and used 40 give 0, 30 or 60; content larger than the room gives a negative offset when centred
// or put at the end.
double alignOffset(double room, double used, int mode) { return mode == 0 ? 0 : mode == 1 ? (room - used) / 2 : room - used; }
}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color & 0xFFFFFF),
      bold_(bold),
      boxW_(width),
      boxH_(height) {}

TextField::~TextField() = default;

void TextField::setText(std::string text) { change(text_, std::move(text)); }
void TextField::setFontName(std::string name) { change(fontName_, std::move(name)); }
void TextField::setFontSize(double size) { change(fontSize_, size); }
void TextField::setBold(bool b) { change(bold_, b); }
void TextField::setHAlign(HAlign a) { change(hAlign_, a); }
void TextField::setVAlign(VAlign a) { change(vAlign_, a); }
void TextField::setAutoScale(bool on) { change(autoScale_, on); }
void TextField::setWordWrap(bool on) { change(wordWrap_, on); }
void TextField::setWidth(double w) { change(boxW_, w); }
void TextField::setHeight(double h) { change(boxH_, h); }

Rectangle TextField::textBounds() {
    layout();
    return textBounds_;
}

double TextField::appliedFontSize() {
    layout();
    return appliedSize_;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, boxW_, boxH_});
}

void TextField::layout() {
    const double scale = screenScale();
    if (!dirty_ && laidOutScale_ == scale) return;
    dirty_ = false;
    // Set before the layout runs, because layoutOutline reads the scale from this field.
    laidOutScale_ = scale;
    glyphs_.clear();
    // Held until the new layout is made: shrink to fit tries other sizes first, and the glyph set
    // it ends on is most often this one, whose images must not be let go meanwhile.
    const auto previous = std::exchange(outline_, nullptr);
    // These defaults remain when the font is not found: no glyphs, empty bounds and the requested
    // size.
    overflows_ = false;
    textBounds_ = {0, 0, 0, 0};
    appliedSize_ = fontSize_;
    if (Fonts::bitmapFont(fontName_)) layoutBitmap();
    else layoutOutline();
}

bool TextField::fitBlock(Block& block, const std::function<bool(double size, double& lineHeight)>& atSize,
                         const MeasureFn& measure) {
    double size = fontSize_;
    while (true) {
        // atSize must come before measure: it sets the font or factor that measure reads through
        // its captures.
        if (!atSize(size, block.lineHeight)) return false;
        block.lines = breakLines(text_, boxW_, wordWrap_, measure);
        double widest = 0;
        for (auto& l : block.lines) widest = std::max(widest, l.width);
        // Height counts whole line heights: 3 lines of 15 need 45, so with autoScale a box 40 high
        // sends size 12 on to 11. The small margin keeps rounding from forcing a needless step.
        const bool fits = widest <= boxW_ + 1e-6 && block.lines.size() * block.lineHeight <= boxH_ + 1e-6;
        if (!autoScale_ || fits || size <= kMinAutoSize) break;
        size -= 1;
    }
    appliedSize_ = size;
    block.height = static_cast<double>(block.lines.size()) * block.lineHeight;
    block.top = alignOffset(boxH_, block.height, static_cast<int>(vAlign_));
    return true;
}

void TextField::placeLines(const Block& block, const std::function<void(const TextLine&, double x, double y)>& place) {
    // Start inverted so that the first line sets both ends. Centred lines of 40 and 60 in a box of
    // 100 start at 30 and 20, giving bounds from 20 to 80.
    double minX = boxW_, maxX = 0;
    for (std::size_t li = 0; li < block.lines.size(); ++li) {
        const TextLine& line = block.lines[li];
        const double x = alignOffset(boxW_, line.width, static_cast<int>(hAlign_));
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + line.width);
        place(line, x, block.top + static_cast<double>(li) * block.lineHeight);
    }
    if (block.lines.empty()) return;
    // Lines without width still have a position and a height, so their bounds have zero width at
    // the aligned edge or centre.
    if (maxX > minX) textBounds_ = {minX, block.top, maxX - minX, block.height};
    else textBounds_ = {alignOffset(boxW_, 0, static_cast<int>(hAlign_)), block.top, 0, block.height};
}

void TextField::layoutBitmap() {
    BitmapFont* font = Fonts::bitmapFont(fontName_);
    double factor = 1;
    auto measure = [&](std::string_view s) {
        double w = 0;
        char32_t prev = 0;
        for (std::size_t i = 0; i < s.size();) {
            char32_t c = nextCodePoint(s, i);
            if (const auto* g = font->glyph(c)) w += (g->xAdvance + (prev ? font->kerning(prev, c) : 0)) * factor;
            prev = c;
        }
        return w;
    };
    Block block;
    fitBlock(
        block,
        [&](double size, double& lineHeight) {
            // Metrics are scaled from the font's own size: 24 from a font of size 12 gives 2. A
            // size of zero or less means the font's own size.
            factor = (size > 0 ? size : font->size()) / font->size();
            lineHeight = font->lineHeight() * factor;
            return true;
        },
        measure);
    placeLines(block, [&](const TextLine& line, double x, double y) {
        char32_t prev = 0;
        for (std::size_t i = 0; i < line.text.size();) {
            char32_t c = nextCodePoint(line.text, i);
            const auto* g = font->glyph(c);
            if (!g) continue;
            if (prev) x += font->kerning(prev, c) * factor;
            // A glyph without a texture draws nothing but still moves the pen.
            if (g->texture)
                glyphs_.push_back({{x + g->xOffset * factor, y + g->yOffset * factor, g->texture->width() * factor,
                                    g->texture->height() * factor},
                                   g->texture});
            x += g->xAdvance * factor;
            prev = c;
        }
    });
    for (const auto& g : glyphs_)
        if (g.rect.x < 0 || g.rect.y < 0 || g.rect.right() > boxW_ || g.rect.bottom() > boxH_) overflows_ = true;
}

void TextField::layoutOutline() {
    const double scale = laidOutScale_;
    std::shared_ptr<OutlineGlyphs> font;
    // Glyph metrics are in screen pixels; dividing by the scale gives local units. The font is
    // captured by reference, so this measures with the one atSize chose last.
    auto measure = [&](std::string_view s) { return font->measure(s) / scale; };
    Block block;
    const bool found = fitBlock(
        block,
        [&](double size, double& lineHeight) {
            // Outline glyphs are asked for at whole pixel sizes: size 12 at scale 1.5 asks for 18.
            font = Fonts::outlineGlyphs(fontName_, static_cast<int>(std::lround(size * scale)), bold_);
            if (font) lineHeight = font->lineSkip() / scale;
            return font != nullptr;
        },
        measure);
    if (!found) return;
    outline_ = font;
    std::vector<OutlineGlyphs::Placed> placed;
    placeLines(block, [&](const TextLine& line, double x, double y) {
        font->layLine(line.text, static_cast<int>(std::lround(x * scale)),
                      static_cast<int>(std::lround(y * scale)), placed);
    });
    // A region keeps a clear pixel around the ink. Only ink leaving the box makes the field clip;
    // a region whose border alone leaves it is cut to the box, so no sample lands outside.
    const double right = boxW_ * scale, bottom = boxH_ * scale, e = 1e-6;
    for (const auto& p : placed) {
        const double l = p.rect.x, t = p.rect.y, r = l + p.rect.width, b = t + p.rect.height;
        if (l + 1 < -e || t + 1 < -e || r - 1 > right + e || b - 1 > bottom + e) {
            overflows_ = true;
            glyphs_.push_back(
                {{l / scale, t / scale, p.rect.width / scale, p.rect.height / scale}, p.texture});
            continue;
        }
        const double cl = std::max(l, 0.0), ct = std::max(t, 0.0), cr = std::min(r, right),
                     cb = std::min(b, bottom);
        TexturePtr texture = p.texture;
        // The texture is cut by the same amounts as the quad, or the glyph would be squeezed. A
        // region 10 wide at -1 becomes 9 wide at 0, sampled from offset 1.
        if (cl != l || ct != t || cr != r || cb != b)
            texture = Texture::region(p.texture, {cl - l, ct - t, cr - cl, cb - ct});
        glyphs_.push_back(
            {{cl / scale, ct / scale, (cr - cl) / scale, (cb - ct) / scale}, std::move(texture)});
    }
}

void TextField::render(Painter& painter) {
    layout();
    const std::uint32_t c[4] = {color_, color_, color_, color_};
    // Drawn before the check for glyphs, and outside the clip, so an empty field shows its frame
    // too.
    if (border) {
        for (const Rectangle& edge : {Rectangle{0, 0, boxW_, 1}, Rectangle{0, boxH_ - 1, boxW_, 1},
                                      Rectangle{0, 0, 1, boxH_}, Rectangle{boxW_ - 1, 0, 1, boxH_}})
            painter.drawQuad(edge, c, 1.0, nullptr);
    }
    if (glyphs_.empty()) return;
    // Clipping is set only when some glyph needs it; push and pop must stay under the same
    // condition.
    if (overflows_) painter.pushClip({0, 0, boxW_, boxH_});
    for (const auto& g : glyphs_) painter.drawQuad(g.rect, c, 1.0, g.texture.get());
    if (overflows_) painter.popClip();
}

void TextField::dispose() {
    outline_.reset();
    glyphs_.clear();
    DisplayObject::dispose();
}

bool TextField::getTweenProperty(std::string_view name, double& out) const {
    if (name == "color") {
        out = color_;
        return true;
    }
    return DisplayObject::getTweenProperty(name, out);
}

bool TextField::setTweenProperty(std::string_view name, double value) {
    if (name == "color") {
        // The tween sees the colour as one number, not as channels; fractions are cut off, so
        // 255.9 sets 255, and no new layout follows.
        setColor(static_cast<std::uint32_t>(value));
        return true;
    }
    return DisplayObject::setTweenProperty(name, value);
}

}  // namespace display
