#pragma once
// Steering by touch: two invisible zones the height of the screen, left (0 to 0.45 W) and right
// (0.55 W to W), with the middle tenth belonging to neither, and an arrow button drawn in each.
// A press on a side sends "ActionPadType" TurnLeft or TurnRight; a release sends the other side's
// value while that side is held, else Move. The zone and the button of a side act alike, and the
// pad keeps every touch it takes from what lies beneath. During slow motion the zones let touches
// through (to the enemies' tap-to-kill targets); the buttons still steer.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/Signal/Signal.h"
#include "framework/Extension/Signal/SignalEmiter.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace Vx {

class UcTouchPad : public display::Sprite {
  public:
    // The pack gives the "UiInGame" atlas; the emitter is not owned and outlives the pad (both
    // belong to the game scene). Sized to LuLudora's game width and height.
    UcTouchPad(Ludora::IPackAssets* asset, Ludora::SignalEmiter& actionPadEmiter);

    void SetAnimSlowMow();
    void RemoveAnimSlowMow();

    bool leftIsPressed = false;
    bool rightIsPressed = false;

    const std::shared_ptr<display::Quad>& quadLeft() const { return _quadLeft; }
    const std::shared_ptr<display::Quad>& quadRight() const { return _quadRight; }
    const std::shared_ptr<display::Button>& btLeft() const { return _btLeft; }
    const std::shared_ptr<display::Button>& btRight() const { return _btRight; }

  private:
    void OnTouchLeft(display::TouchEvent& e, const display::DisplayObject* control);
    void OnTouchRight(display::TouchEvent& e, const display::DisplayObject* control);
    // The shared steps of both sides; `control` is the zone or the button that heard the event.
    void OnTouch(display::TouchEvent& e, const display::DisplayObject* control, bool& pressed,
                 bool otherPressed, int value, int otherValue);
    void Listen(display::DisplayObject& control, bool left);
    void Emit(int value);

    std::shared_ptr<display::Quad> _quadLeft, _quadRight;
    std::shared_ptr<display::Button> _btLeft, _btRight;
    Ludora::SignalEmiter& _actionPadEmiter;
    Ludora::Signal _signal;
};

}  // namespace Vx
