/*
 * Draws a coloured block and then the text over it. The block keeps its own size, set at
 * construction and changed only by refreshBackground, so call that after the field's box changes.
 */
#include "game/Com/Ui/ControlBaseExt/TextFieldExt.h"

#include "platform/display/Painter.h"

namespace Vx {

TextFieldExt::TextFieldExt(int width, int height, std::string text, std::string fontName, double fontSize,
                           std::uint32_t color, std::uint32_t backgroundColor, double backgroundAlpha)
    : BorderTextField(width, height, std::move(text), std::move(fontName), fontSize, color, false),
      backgroundColor_(backgroundColor & 0xFFFFFF),
      backgroundAlpha_(backgroundAlpha),
      backgroundW_(width),
      backgroundH_(height) {}

void TextFieldExt::refreshBackground() {
    backgroundW_ = boxWidth();
    backgroundH_ = boxHeight();
}

void TextFieldExt::render(display::Painter& painter) {
    // One colour for each corner; all are equal, so the block has no gradient.
    const std::uint32_t c[4] = {backgroundColor_, backgroundColor_, backgroundColor_, backgroundColor_};
    painter.drawQuad({0, 0, backgroundW_, backgroundH_}, c, backgroundAlpha_, nullptr);
    BorderTextField::render(painter);
}

}  // namespace Vx
