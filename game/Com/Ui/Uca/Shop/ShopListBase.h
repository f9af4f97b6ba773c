#pragma once
// The frame of the shop's lists: one vertical scroll container of the given size whose rows are
// centred one under another, and the rows in the order they were added. A list builds its rows
// once and never rebuilds, filters or sorts them again.
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/ScrollContainer.h"

namespace Vx {

// A scroll container as the shop's lists lay out their rows.
std::shared_ptr<ui::ScrollContainer> MakeShopScroll(double width, double height);

template <class Row>
class ShopListBase : public display::DisplayObjectContainer {
  public:
    const std::vector<std::shared_ptr<Row>>& rows() const { return _rows; }
    ui::ScrollContainer& scrollContainer() { return *_scroll; }

  protected:
    ShopListBase(double width, double height) : _scroll(MakeShopScroll(width, height)) { addChild(_scroll); }
    void AddRow(std::shared_ptr<Row> row) {
        _scroll->addItem(row);
        _rows.push_back(std::move(row));
    }

  private:
    std::shared_ptr<ui::ScrollContainer> _scroll;
    std::vector<std::shared_ptr<Row>> _rows;
};

}  // namespace Vx
