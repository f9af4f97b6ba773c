#pragma once
// A box of text in a bitmap font or an outline font, named through Fonts, drawn as glyph quads
// (outline glyphs at the screen's pixel size, from the shared glyph pages). The box (width × height)
// clips the text; alignment places it inside; autoScale shrinks the font until the text fits.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"
#include "platform/display/Texture.h"

namespace display {

class OutlineGlyphs;

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, std::string fontName = {}, double fontSize = 12,
              std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool bold() const { return bold_; }
    void setBold(bool b);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // A one-unit frame around the box in the text's colour (layout debugging).
    bool border = false;

    // The box; setting width or height resizes the box, not the scale.
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Where the text lies inside the box, in local units, and the size the font ended at.
    Rectangle textBounds();
    double textWidth() { return textBounds().width; }
    double textHeight() { return textBounds().height; }
    double appliedFontSize();

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;
    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

private:
    struct GlyphQuad {
        Rectangle rect;
        TexturePtr texture;
    };
    struct Block {
        std::vector<TextLine> lines;
        double lineHeight = 0, top = 0, height = 0;
    };
    void invalidate() { dirty_ = true; }
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        invalidate();
    }
    // Breaks the text at the font size, shrinking it while autoScale asks; `atSize` gives the line
    // height at a size, false when the font does not exist.
    bool fitBlock(Block& block, const std::function<bool(double size, double& lineHeight)>& atSize,
                  const MeasureFn& measure);
    // Aligns each line in the box and sets the text bounds.
    void placeLines(const Block& block, const std::function<void(const TextLine&, double x, double y)>& place);
    void layout();
    void layoutBitmap();
    void layoutOutline();

    std::string text_, fontName_;
    double fontSize_;
    std::uint32_t color_;
    bool bold_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool autoScale_ = false, wordWrap_ = true;
    double boxW_, boxH_;

    bool dirty_ = true;
    double laidOutScale_ = 0;
    double appliedSize_ = 0;
    Rectangle textBounds_;
    std::vector<GlyphQuad> glyphs_;
    bool overflows_ = false;                  // some glyph leaves the box: clip when drawing
    std::shared_ptr<OutlineGlyphs> outline_;  // outline fonts: the glyphs at the laid-out size
};

}  // namespace display
