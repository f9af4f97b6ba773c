/*
 * Draws the dark card and makes the layout that stacks such cards in a menu list.
 */
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"

#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"

namespace Vx {

UcDarkCard::UcDarkCard(double width, double height, display::TexturePtr icon, double iconCellHeight)
    : back_(std::make_shared<display::Quad>(width, height, CssColor::Black)) {
    // Only the block is translucent; the picture is a separate child above it.
    back_->setAlpha(kAlpha);
    addChild(back_);
    if (icon)
        addChild(std::make_shared<ImageQuadCentered>(std::move(icon), CssSize::Shop_ItemImageWidth,
                                                     iconCellHeight > 0 ? iconCellHeight : height));
}

void UcDarkCard::setCardHeight(double height) {
    // The picture's cell is fixed at construction: with a cell 100 high it stays centred at 50
    // when the card goes from 300 to 400. A card that will be resized should therefore be given
    // its own cell height.
    back_->setSize(back_->quadWidth(), height);
}

// Each call makes a new layout, so lists do not share one. With cards 100 high, the first starts
// at 16 and the second at 126.
std::shared_ptr<ui::VerticalLayout> MenuListLayout() {
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->horizontalAlign = ui::HorizontalAlign::Center;
    layout->gap = 10;
    layout->padding = {16, 0, 16, 0};
    return layout;
}

}  // namespace Vx
