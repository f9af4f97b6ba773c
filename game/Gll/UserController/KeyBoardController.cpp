/*
 * Turns key events of the stage into action signals on the emitter it was given. Two weakly
 * guarded listeners pass key codes to the press and release handlers, which share the held flags
 * of the two arrows. A press sends its own turn, while a release works out the turn from what is
 * still held.
 */
#include "game/Gll/UserController/KeyBoardController.h"

#include "framework/Core/LuLudora.h"
#include "game/Gll/Signal/SignalType.h"
#include "game/Gll/UserController/ActionType.h"
#include "platform/runtime/Keys.h"

namespace Vx {

KeyBoardController::KeyBoardController(Ludora::SignalEmiter& actionPadEmiter)
    : _actionPadEmiter(actionPadEmiter), _signalAction(std::string(SignalType::ActionPadType)) {}

// Listening starts here and not in the constructor, because weak_from_this() is empty until a
// shared_ptr owns the controller. Without a native stage the controller is still returned, but
// hears no keys.
std::shared_ptr<KeyBoardController> KeyBoardController::Create(Ludora::SignalEmiter& actionPadEmiter) {
    auto controller = std::make_shared<KeyBoardController>(actionPadEmiter);
    if (runtime::NativeStage* stage = Ludora::LuLudora::flashStage()) controller->ListenTo(*stage);
    return controller;
}

void KeyBoardController::ListenTo(runtime::NativeStage& stage) {
    // Guarded: the listeners go with the controller, so an ended scene is never called.
    std::weak_ptr<const void> guard = weak_from_this();
    stage.addEventListener(
        runtime::events::KeyDown,
        [this](runtime::Event& e) {
            if (auto* key = dynamic_cast<runtime::KeyboardEvent*>(&e)) OnKeyDown(key->keyCode);
        },
        guard);
    stage.addEventListener(
        runtime::events::KeyUp,
        [this](runtime::Event& e) {
            if (auto* key = dynamic_cast<runtime::KeyboardEvent*>(&e)) OnKeyUp(key->keyCode);
        },
        guard);
}

void KeyBoardController::OnKeyDown(std::uint32_t keyCode) {
    // Must be worked out before the next two lines overwrite the state it compares with. The held
    // flags below are updated even for a repeat; only the sending is skipped.
    const bool handled = keyCode != lastKeyDown || !keyIsPressed;
    lastKeyDown = keyCode;
    keyIsPressed = true;
    if (keyCode == runtime::keys::Left) _leftHeld = true;
    if (keyCode == runtime::keys::Right) _rightHeld = true;
    if (keyCode == runtime::keys::Left || keyCode == runtime::keys::Right) _lastArrowDown = keyCode;
    if (!handled) return;
    if (keyCode == runtime::keys::Left) Emit(ActionType::TurnLeft);
    if (keyCode == runtime::keys::Right) Emit(ActionType::TurnRight);
}

// With left held and then right pressed, releasing right leaves only _leftHeld, so TurnLeft is
// sent; releasing left as well sends Move. Releasing an unrelated key sends the current turn
// again.
void KeyBoardController::OnKeyUp(std::uint32_t keyCode) {
    if (keyCode == runtime::keys::Left) _leftHeld = false;
    if (keyCode == runtime::keys::Right) _rightHeld = false;
    keyIsPressed = false;
    Emit(HeldTurn());
}

int KeyBoardController::HeldTurn() const {
    if (_leftHeld && _rightHeld)
        return _lastArrowDown == runtime::keys::Left ? ActionType::TurnLeft : ActionType::TurnRight;
    if (_leftHeld) return ActionType::TurnLeft;
    if (_rightHeld) return ActionType::TurnRight;
    return ActionType::Move;
}

// One signal object serves all sends, so its data must be set before it is emitted.
void KeyBoardController::Emit(int action) {
    _signalAction.signaldata = action;
    _actionPadEmiter.EmitSignal(_signalAction);
}

}  // namespace Vx
