/*
 * Draws the parts that shop rows have in common: the card with its picture, the labels, and the
 * column with price and button. The helpers add to the row they are given, and children added
 * later lie on top, so the card has to be drawn before the labels and the price column. Positions
 * are computed once from the sizes at that moment and do not follow later changes.
 */
#include "game/Com/Ui/Uca/Shop/UcShopItemBaseCenter.h"

#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "platform/display/Quad.h"

namespace Vx {
namespace {
// The price tag's coin ends this far from the card's right edge; the button sits under it, centred
// in the card's last 88 units.
constexpr double kRightMargin = 8;
constexpr double kPriceY = 8, kButtonBottomMargin = 10;
}  // namespace

// Draws the card and picture only. The name is stored, not shown; a row that wants it visible adds
// a label itself, as SoundRow does with its title.
UcShopItemBaseCenter::UcShopItemBaseCenter(std::string itemName, display::TexturePtr itemPicture)
    : _name(std::move(itemName)) {
    DrawCard(*this, std::move(itemPicture), CssSize::Shop_ItemImageWidth);
}

void UcShopItemBaseCenter::DrawCard(display::DisplayObjectContainer& row, display::TexturePtr picture,
                                    double pictureWidth) {
    // The black block goes in first, or it would cover the picture.
    row.addChild(std::make_shared<display::Quad>(CssSize::Shop_ItemBaseWidth, CssSize::Shop_ItemBaseHeight,
                                                 CssColor::Black));
    row.addChild(
        std::make_shared<ImageQuadCentered>(std::move(picture), pictureWidth, CssSize::Shop_ItemImageHeight));
}

void UcShopItemBaseCenter::AddLabel(display::DisplayObjectContainer& row, const char* style, std::string text,
                                    double x, double y) {
    auto label = LabelFactory::createLabel(style);
    label->setText(std::move(text));
    label->setPosition(x, y);
    row.addChild(label);
}

void UcShopItemBaseCenter::PlacePriceColumn(display::DisplayObjectContainer& row,
                                            display::DisplayObjectPtr priceTag,
                                            display::DisplayObjectPtr button) {
    // The tag is aligned by its right edge, so its text and size must be final before this call: a
    // tag 120 wide starts 128 left of the card's edge.
    priceTag->setPosition(CssSize::Shop_ItemBaseWidth - kRightMargin - priceTag->width(), kPriceY);
    row.addChild(std::move(priceTag));
    const double cellX = CssSize::Shop_ItemBaseWidth - CssSize::Shop_ItemButtonWidth;
    // A button 60 wide leaves 14 free on either side of the 88 wide cell. It is placed up from the
    // card's bottom, so the height of the price tag does not move it.
    button->setPosition(cellX + (CssSize::Shop_ItemButtonWidth - button->width()) / 2,
                        CssSize::Shop_ItemBaseHeight - kButtonBottomMargin - button->height());
    row.addChild(std::move(button));
}

}  // namespace Vx
