/*
 * Makes labels from a fixed table of styles: createLabel looks for the row with the given name and
 * sets up a new field from it. A new style needs only a new row.
 */
#include "game/Com/Ui/ControlTheme/LabelFactory.h"

#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"

namespace Vx {
namespace {
using display::HAlign;
using display::VAlign;

// Rows are filled by position, so the member order must match kStyles; swapped width and height
// would still compile.
struct LabelStyle {
    std::string_view name;
    double width, height;
    const char* font;
    double size;
    bool bold;
    HAlign hAlign;
    VAlign vAlign;
    bool autoScale;
};

// A row reads as box, font and alignment: "UiCom_CoinValue" is a 90 × 50 box at size 55, with
// shrinking turned on.
constexpr LabelStyle kStyles[] = {
    {"UiCom_LongButton_Title", 128, 32, "OpenSansBold", 40, true, HAlign::Right, VAlign::Top, false},
    {"UiCom_LongButton_SubTitle", 128, 32, "OpenSansRegular", 35, false, HAlign::Right, VAlign::Top, false},
    {"UiCom_CoinValue", 90, 50, "OpenSansBold", 55, true, HAlign::Right, VAlign::Center, true},
    {"UiCom_InGame_Counter", 180, 80, "BmpOpenSansBold", 35, true, HAlign::Right, VAlign::Center, false},
    // Shrinks to fit, unlike the other card texts: names such as "Machine Gun" and "Best Score Stat"
    // are wider than the text block at 35 and would lose their last word.
    {"UiPanel_Item_Title", 220, 42, "OpenSansBold", 35, true, HAlign::Left, VAlign::Top, true},
    {"UiPanel_Item_Span", 220, 60, "OpenSansRegular", 15, false, HAlign::Left, VAlign::Top, false},
    {"UiPanel_ButtonLong_Span", 92, 32, "OpenSansRegular", 20, false, HAlign::Right, VAlign::Center, false},
};
}  // namespace

std::shared_ptr<display::TextField> LabelFactory::createLabel(std::string_view style) {
    for (const LabelStyle& s : kStyles) {
        // Names must match exactly, including case.
        if (s.name != style) continue;
        // Each call makes a separate field, so a caller can change its label without affecting
        // others.
        auto label = std::make_shared<BorderTextField>(s.width, s.height, "unk", s.font, s.size,
                                                       CssColor::White, s.bold);
        label->setHAlign(s.hAlign);
        label->setVAlign(s.vAlign);
        label->setAutoScale(s.autoScale);
        return label;
    }
    return nullptr;
}

}  // namespace Vx
