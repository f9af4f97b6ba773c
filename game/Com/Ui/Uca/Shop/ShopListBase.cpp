/*
 * Makes the scroll container in which the shop's lists stack their rows.
 */
#include "game/Com/Ui/Uca/Shop/ShopListBase.h"

namespace Vx {
namespace {
constexpr double kRowGap = 8;
}

std::shared_ptr<ui::ScrollContainer> MakeShopScroll(double width, double height) {
    auto scroll = std::make_shared<ui::ScrollContainer>(width, height);
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->gap = kRowGap;
    // The same 8 serves as the border on all sides and as the gap: with rows 100 high, the first
    // starts at 8 and the second at 116.
    layout->padding = ui::Padding::all(kRowGap);
    layout->horizontalAlign = ui::HorizontalAlign::Center;
    scroll->setLayout(layout);
    return scroll;
}

}  // namespace Vx
