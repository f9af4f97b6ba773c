#pragma once
// The text fields of the game-over screen: a box of the game's outline fonts, bold where the font is
// bold, its border drawn only while the text-box debug switch is on.
#include <memory>
#include <string>

#include "game/Com/Ui/ControlTheme/BorderTextField.h"

namespace Vx {

inline std::shared_ptr<display::TextField> MakeGameOverText(double width, double height, std::string text,
                                                            const std::string& font, double size,
                                                            std::uint32_t color,
                                                            display::HAlign align = display::HAlign::Center) {
    auto field = std::make_shared<BorderTextField>(width, height, std::move(text), font, size, color,
                                                   font == "OpenSansBold");
    field->setHAlign(align);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

}  // namespace Vx
