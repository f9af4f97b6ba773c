#pragma once
// Base of every command button. A press shrinks it by 0.1 of scale about its centre; a finger
// that moves off it (or a drag that claims the touch) restores it; the command runs when the touch
// ends inside it and the button's origin on the stage has not moved since the press, so a button
// in a list that scrolled, or that was restored and pressed again, does not fire. Touches on it
// never reach its parents. It follows the first touch that pressed it and ignores other fingers.
#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"

namespace Vx {

class BtCommandBase : public display::DisplayObjectContainer {
  public:
    explicit BtCommandBase(std::function<void()> fnCallBack = nullptr);

    // The command; may be empty.
    std::function<void()> fnCallBack;
    // Dispatched on the button (a copy of it) after the command, when set.
    std::shared_ptr<display::Event> evtOnClick;

    bool enable() const { return enabled_; }
    // Disabled: untouchable at alpha 0.5.
    void setEnable(bool on);

    // The place the button returns to after a press. Any other way of moving it (a layout, a
    // tween) counts as well: the button notices at the next press or release.
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);

    void dispose() override;

  private:
    void onTouch(display::Event& e);
    void press();
    void release(const display::Touch& t);
    void restore();
    void moveTo(double x, double y);
    void takeOutsideMoves();
    display::Point stageOrigin() const;

    double baseScale_ = 1;
    bool enabled_ = true;
    double restX_ = 0, restY_ = 0;
    double placedX_ = 0, placedY_ = 0;  // where the button last put itself
    display::Point pressOrigin_, releaseOrigin_;
    int touchId_ = -1;
    display::ListenerId touchListener_ = 0;
};

}  // namespace Vx
