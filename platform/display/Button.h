#pragma once
// A picture (with an optional caption) that raises "triggered" when a touch that began on it ends
// on it. It shrinks while pressed.
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace display {

class Button : public DisplayObjectContainer {
public:
    explicit Button(TexturePtr upState, std::string text = {}, TexturePtr downState = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    double scaleWhenDown = 0.9;
    double alphaWhenDisabled = 0.5;
    TextField* textField() { return label_.get(); }
    void setText(std::string text);
    bool isDown() const { return down_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;

private:
    void onTouch(Event& e);
    void setDown(bool down);

    TexturePtr up_, downTex_;
    std::shared_ptr<DisplayObjectContainer> contents_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<TextField> label_;
    bool enabled_ = true, down_ = false;
};

}  // namespace display
