#pragma once
// A button with a selected state: a plain colour skin (one colour per state) with an optional icon
// centred on it. It raises "triggered" when a touch that began on it ends inside it and no drag
// claimed the touch; its owner (a tab bar) decides what selection follows.
#include <cstdint>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace ui {

struct SkinColors {
    std::uint32_t normal = 0x999999;
    std::uint32_t pressed = 0x999999;
    std::uint32_t selected = 0xF2001F;
};

class ToggleButton : public display::DisplayObjectContainer {
  public:
    // Width and height in local units; `icon` may be null.
    ToggleButton(double width, double height, display::TexturePtr icon, SkinColors colors = {});

    bool isSelected() const { return selected_; }
    void setSelected(bool on);
    bool isPressed() const { return pressed_; }
    // The skin colour showing now: selected wins over pressed.
    std::uint32_t skinColor() const { return skin_->color(); }
    display::Image* icon() const { return icon_.get(); }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(display::Point local) override;

  private:
    void onTouch(display::Event& e);
    void setPressed(bool on);
    void refreshSkin();

    SkinColors colors_;
    std::shared_ptr<display::Quad> skin_;
    std::shared_ptr<display::Image> icon_;
    bool selected_ = false, pressed_ = false;
};

}  // namespace ui
