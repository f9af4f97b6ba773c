#include "platform/display/Button.h"

#include "platform/display/Touch.h"

namespace display {

Button::Button(TexturePtr upState, std::string text, TexturePtr downState)
    : up_(std::move(upState)), downTex_(std::move(downState)) {
    contents_ = std::make_shared<DisplayObjectContainer>();
    image_ = std::make_shared<Image>(up_);
    contents_->addChild(image_);
    if (!text.empty()) setText(std::move(text));
    addChild(contents_);
    addEventListener(events::Touch, [this](Event& e) { onTouch(e); });
}

void Button::setText(std::string text) {
    if (!label_) {
        label_ = std::make_shared<TextField>(image_->quadWidth(), image_->quadHeight(), "", "", 12, 0x000000);
        contents_->addChild(label_);
    }
    label_->setText(std::move(text));
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    contents_->setAlpha(on ? 1.0 : alphaWhenDisabled);
    if (!on) setDown(false);
}

void Button::setDown(bool down) {
    if (down == down_) return;
    down_ = down;
    image_->setTexture(down && downTex_ ? downTex_ : up_);
    const double s = down ? scaleWhenDown : 1.0;
    const double w = image_->quadWidth(), h = image_->quadHeight();
    contents_->setScale(s);
    contents_->setPosition((1 - s) / 2 * w, (1 - s) / 2 * h);
}

Rectangle Button::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, image_->quadWidth(), image_->quadHeight()});
}

DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void Button::onTouch(Event& e) {
    auto& te = static_cast<TouchEvent&>(e);
    if (!enabled_) return;
    Touch* t = te.getTouch(this);
    if (!t) return;
    if (t->phase == TouchPhase::Began) {
        setDown(true);
    } else if (t->phase == TouchPhase::Moved) {
        Point p = t->getLocation(this);
        // A little slack around the button, as fingers wobble.
        Rectangle r = getBounds(this);
        const double margin = 20;
        setDown(!t->claimed && p.x >= r.x - margin && p.y >= r.y - margin && p.x <= r.right() + margin &&
                p.y <= r.bottom() + margin);
    } else if (t->phase == TouchPhase::Ended) {
        bool fire = down_ && !t->claimed;
        setDown(false);
        if (fire) dispatchEventWith(events::Triggered, true);
    }
}

}  // namespace display
