/*
 * Turns touches on the two sides of the screen into steering signals. Each control gets a listener
 * that routes to the handler of its side; both handlers run OnTouch with the flags and values
 * swapped, and OnTouch sends the outcome through Emit. The two pressed flags are the shared state
 * that lets a release fall back to the side still held.
 */
#include "game/Com/Ui/Uc/InGame/UcTouchPad.h"

#include "framework/Core/LuLudora.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Gll/Signal/SignalType.h"
#include "game/Gll/UserController/ActionType.h"

namespace Vx {
namespace {
constexpr double kZoneWidth = 0.45;  // of the game width, each side
constexpr double kButtonScale = 0.75;
constexpr double kButtonSideMargin = 36;
constexpr double kButtonBottomRatio = 3.0 / 16;  // of the game height, under the buttons' bottom edge

std::shared_ptr<display::Quad> MakeZone(double x, double width, double height) {
    auto zone = std::make_shared<display::Quad>(width, height);
    zone->setX(x);
    zone->setAlpha(0);  // drawn fully transparent, still hit by touches
    return zone;
}
}  // namespace

UcTouchPad::UcTouchPad(Ludora::IPackAssets* asset, Ludora::SignalEmiter& actionPadEmiter)
    : _actionPadEmiter(actionPadEmiter), _signal(std::string(SignalType::ActionPadType), ActionType::Move) {
    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    _quadLeft = MakeZone(0, w * kZoneWidth, h);
    // Ends at the right edge: for a game width of 1000 it spans 550 to 1000, and the left zone 0
    // to 450.
    _quadRight = MakeZone(w * (1 - kZoneWidth), w * kZoneWidth, h);
    const display::TexturePtr arrow = requireTexture(*asset->GetTextureAtlas("UiInGame"), "ControllerLeft");
    _btLeft = std::make_shared<display::Button>(arrow);
    _btRight = std::make_shared<display::Button>(arrow);
    _btLeft->setScale(kButtonScale);
    _btRight->setScaleX(-kButtonScale);  // mirrored: its origin is now its right edge
    _btRight->setScaleY(kButtonScale);
    // For a game height of 640 and a button 80 high: 640 - 120 - 80 = 440, which leaves 120 under
    // the button.
    const double buttonTop = h - h * kButtonBottomRatio - _btLeft->height();
    _btLeft->setPosition(kButtonSideMargin, buttonTop);
    _btRight->setPosition(w - kButtonSideMargin, buttonTop);
    // The zones go in before the buttons, so that the buttons lie in front of them.
    for (const auto& child : std::initializer_list<std::shared_ptr<display::DisplayObject>>{
             _quadLeft, _quadRight, _btLeft, _btRight})
        addChild(child);
    Listen(*_quadLeft, true);
    Listen(*_quadRight, false);
    Listen(*_btLeft, true);
    Listen(*_btRight, false);
}

// The control is handed on with the event, so that OnTouch looks only at touches on the control
// that heard it.
void UcTouchPad::Listen(display::DisplayObject& control, bool left) {
    // The pad owns its controls, so their listeners never outlive it.
    const display::DisplayObject* self = &control;
    control.addEventListener(display::events::Touch, [this, self, left](runtime::Event& e) {
        auto& touch = static_cast<display::TouchEvent&>(e);
        left ? OnTouchLeft(touch, self) : OnTouchRight(touch, self);
    });
}

void UcTouchPad::SetAnimSlowMow() {
    _quadLeft->setTouchable(false);
    _quadRight->setTouchable(false);
}

void UcTouchPad::RemoveAnimSlowMow() {
    _quadLeft->setTouchable(true);
    _quadRight->setTouchable(true);
}

void UcTouchPad::OnTouchLeft(display::TouchEvent& e, const display::DisplayObject* control) {
    OnTouch(e, control, leftIsPressed, rightIsPressed, ActionType::TurnLeft, ActionType::TurnRight);
}

void UcTouchPad::OnTouchRight(display::TouchEvent& e, const display::DisplayObject* control) {
    OnTouch(e, control, rightIsPressed, leftIsPressed, ActionType::TurnRight, ActionType::TurnLeft);
}

// With left held, a press on the right sends TurnRight and its release sends TurnLeft again; once
// left is released too, Move goes out.
void UcTouchPad::OnTouch(display::TouchEvent& e, const display::DisplayObject* control, bool& pressed,
                         bool otherPressed, int value, int otherValue) {
    // Began comes before Ended, so an event carrying both sends the turn first and leaves the flag
    // cleared.
    if (e.getTouch(control, display::TouchPhase::Began)) {
        Emit(value);
        pressed = true;
    }
    if (e.getTouch(control, display::TouchPhase::Ended)) {
        pressed = false;
        Emit(otherPressed ? otherValue : ActionType::Move);
    }
    e.stopPropagation();
}

void UcTouchPad::Emit(int value) {
    // One signal object serves every send: its type is fixed in the constructor and only the data
    // changes.
    _signal.signaldata = value;
    _actionPadEmiter.EmitSignal(_signal);
}

}  // namespace Vx
