#pragma once
// The card of a menu list row: a dark 460 × 122 card with the item's picture centred in the
// 88-wide cell at its left end. Subclasses add their texts right of the picture (from `kTextX`) and,
// for goods, the price column at the right end.
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Texture.h"

namespace Vx {

class UcShopItemBaseCenter : public display::DisplayObjectContainer {
  public:
    static constexpr double kTextGap = 16;
    static constexpr double kTextX = 88 + kTextGap;
    static constexpr double kTitleY = 6;

    UcShopItemBaseCenter(std::string itemName, display::TexturePtr itemPicture);

    // The card and the picture in a box `pictureWidth` wide, for rows drawn without this base.
    static void DrawCard(display::DisplayObjectContainer& row, display::TexturePtr picture,
                         double pictureWidth);
    // A label of that style (LabelFactory) with the text, at (x, y) on the row.
    static void AddLabel(display::DisplayObjectContainer& row, const char* style, std::string text, double x,
                         double y);
    // The price tag above the state button, at the card's right end.
    static void PlacePriceColumn(display::DisplayObjectContainer& row, display::DisplayObjectPtr priceTag,
                                 display::DisplayObjectPtr button);

  protected:
    std::string _name;
};

}  // namespace Vx
