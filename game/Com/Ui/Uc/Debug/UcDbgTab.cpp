/*
 * Builds the debug panel's button groups and the buttons in them. The two free functions do the
 * work: a UcDbgTab makes one group with the first and forwards AddButton to the second with its
 * own colour, while code outside the class can call both directly.
 */
#include "game/Com/Ui/Uc/Debug/UcDbgTab.h"

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"
#include "platform/ui/Layout.h"

namespace Vx {
namespace {
// A hair between the buttons, so that neighbours of one colour stay apart.
constexpr double kGap = 2;
}  // namespace

std::shared_ptr<ui::LayoutGroup> MakeDbgButtonGroup(double width, double height) {
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->gap = kGap;
    layout->horizontalAlign = ui::HorizontalAlign::Center;
    return std::make_shared<ui::LayoutGroup>(layout, width, height);
}

void AddDbgButton(ui::LayoutGroup& group, std::string label, std::uint32_t color,
                  std::function<void()> action) {
    group.addChild(std::make_shared<ButtonQuadTxt>(std::move(action), std::move(label), UcDbgTab::buttonWidth,
                                                   UcDbgTab::buttonHeight, color));
}

// The game's size is read once, at construction: a game of 800 × 480 gives a group of 400 × 160.
UcDbgTab::UcDbgTab(std::uint32_t color)
    : buttonColor(color),
      _group(MakeDbgButtonGroup(Ludora::LuLudora::gameWidth() / 2.0, Ludora::LuLudora::gameHeight() / 3.0)) {
    addChild(_group);
}

void UcDbgTab::AddButton(std::string label, std::function<void()> action) {
    AddDbgButton(*_group, std::move(label), buttonColor, std::move(action));
}

}  // namespace Vx
