/*
 * Turns touches into a pressed look and a "triggered" event. hitTest makes the button itself the
 * target, onTouch follows the touch through its phases, and each change of state goes through
 * refreshSkin to recolour the skin. A tap never changes the selected state here; that is left to
 * setSelected.
 */
#include "platform/ui/ToggleButton.h"

#include "platform/display/Touch.h"

namespace ui {

ToggleButton::ToggleButton(double width, double height, display::TexturePtr icon, SkinColors colors)
    : colors_(colors) {
    skin_ = std::make_shared<display::Quad>(width, height, colors_.normal);
    addChild(skin_);
    if (icon) {
        icon_ = std::make_shared<display::Image>(std::move(icon));
        // Centres the icon: one 40 wide on a button of 100 sits at x 30.
        icon_->setPosition((width - icon_->quadWidth()) / 2, (height - icon_->quadHeight()) / 2);
        addChild(icon_);
    }
    addEventListener(display::events::Touch, [this](display::Event& e) { onTouch(e); });
}

void ToggleButton::setSelected(bool on) {
    selected_ = on;
    refreshSkin();
}

void ToggleButton::setPressed(bool on) {
    pressed_ = on;
    refreshSkin();
}

void ToggleButton::refreshSkin() {
    skin_->setColor(selected_ ? colors_.selected : pressed_ ? colors_.pressed : colors_.normal);
}

// The skin sets the bounds, so an icon larger than the button does not widen the touch area.
display::Rectangle ToggleButton::getBounds(const display::DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace)
        .transformBounds({0, 0, skin_->quadWidth(), skin_->quadHeight()});
}

display::DisplayObject* ToggleButton::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void ToggleButton::onTouch(display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    display::Touch* t = te.getTouch(this);
    if (!t) return;
    const display::Point p = t->getLocation(this);
    // A claimed touch counts as outside, so a drag releases the pressed look on its next move and
    // cannot fire at its end.
    const bool inside = getBounds(this).contains(p.x, p.y) && !t->claimed;
    switch (t->phase) {
        case display::TouchPhase::Began:
            setPressed(true);
            break;
        case display::TouchPhase::Moved:
            // Sliding off releases the button and sliding back presses it again.
            setPressed(inside);
            break;
        case display::TouchPhase::Ended: {
            // Read before setPressed(false) clears pressed_. The look is reset before the event,
            // so listeners find the button already released.
            const bool fire = pressed_ && inside;
            setPressed(false);
            if (fire) dispatchEventWith(display::events::Triggered, true);
            break;
        }
        case display::TouchPhase::Stationary:
            break;
    }
}

}  // namespace ui
