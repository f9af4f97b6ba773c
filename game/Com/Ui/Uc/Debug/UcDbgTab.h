#pragma once
// What the debug panel's tab row and its bodies share: a tiled-rows group of small coloured
// buttons, each running its action when released inside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/LayoutGroup.h"

namespace Vx {

// A tiled-rows group of width × height units (0: as the buttons need).
std::shared_ptr<ui::LayoutGroup> MakeDbgButtonGroup(double width, double height);
// Appends a 50 × 32 button of that caption and colour (0xRRGGBB) to the group.
void AddDbgButton(ui::LayoutGroup& group, std::string label, std::uint32_t color,
                  std::function<void()> action);

// One body of the debug panel: a group half the game wide and a third of it high, whose buttons
// all take the body's colour.
class UcDbgTab : public display::Sprite {
  public:
    static constexpr double buttonWidth = 50;
    static constexpr double buttonHeight = 32;

    explicit UcDbgTab(std::uint32_t buttonColor);

    const std::uint32_t buttonColor;

  protected:
    void AddButton(std::string label, std::function<void()> action);

  private:
    std::shared_ptr<ui::LayoutGroup> _group;
};

}  // namespace Vx
