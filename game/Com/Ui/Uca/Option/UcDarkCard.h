#pragma once
// A card of the menu lists: a dark block with, at its left end, a picture centred in a cell of the
// list's icon width (88) and the given height from the card's top. Texts go right of the cell,
// from `kTextX`.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/ui/Layout.h"

namespace Vx {

class UcDarkCard : public display::DisplayObjectContainer {
  public:
    static constexpr double kTextX = 104;  // the icon cell and a 16 gap
    static constexpr double kAlpha = 0.85;

    // Sizes in units; `iconCellHeight` 0 makes the cell as high as the card; `icon` may be null.
    UcDarkCard(double width, double height, display::TexturePtr icon, double iconCellHeight = 0);

    // Grows or shrinks the block; the icon stays.
    void setCardHeight(double height);
    double cardWidth() const { return back_->quadWidth(); }
    double cardHeight() const { return back_->quadHeight(); }

  private:
    std::shared_ptr<display::Quad> back_;
};

// The layout of the menu lists: cards one under another, centred, 16 from the top and 10 apart.
std::shared_ptr<ui::VerticalLayout> MenuListLayout();

}  // namespace Vx
