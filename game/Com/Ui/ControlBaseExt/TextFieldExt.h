#pragma once
// A text field (never bold) with a plain background block of its size drawn behind the text.
#include <cstdint>
#include <string>

#include "game/Com/Ui/ControlTheme/BorderTextField.h"

namespace Vx {

class TextFieldExt : public BorderTextField {
  public:
    // `backgroundAlpha` 0…1; colours 0xRRGGBB.
    TextFieldExt(int width, int height, std::string text, std::string fontName, double fontSize,
                 std::uint32_t color, std::uint32_t backgroundColor, double backgroundAlpha = 1);

    // Fits the background to the field's current box.
    void refreshBackground();

    void render(display::Painter& painter) override;

  private:
    std::uint32_t backgroundColor_;
    double backgroundAlpha_;
    double backgroundW_, backgroundH_;
};

}  // namespace Vx
