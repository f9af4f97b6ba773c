#pragma once
// Turns the arrow keys of the native stage into "ActionPadType" signals: a press of the left arrow
// sends TurnLeft, of the right arrow TurnRight. The release of any key sends the turn of the arrow
// still held (the one pressed last when both are), so rolling from one arrow to the other keeps
// turning, and Move when none is. A held key's automatic repeats send nothing more.
#include <cstdint>
#include <memory>

#include "framework/Extension/Signal/Signal.h"
#include "framework/Extension/Signal/SignalEmiter.h"
#include "game/Gll/UserController/UControllerUtil.h"
#include "platform/runtime/NativeStage.h"

namespace Vx {

class KeyBoardController : public std::enable_shared_from_this<KeyBoardController> {
  public:
    // The emitter is not owned and must outlive the controller (both belong to the scene).
    explicit KeyBoardController(Ludora::SignalEmiter& actionPadEmiter);
    // Listens on the native stage LuLudora was created with, for as long as the controller lives.
    static std::shared_ptr<KeyBoardController> Create(Ludora::SignalEmiter& actionPadEmiter);
    // The same on a given stage.
    void ListenTo(runtime::NativeStage& stage);

    void OnKeyDown(std::uint32_t keyCode);
    void OnKeyUp(std::uint32_t keyCode);

    bool keyIsPressed = false;
    std::uint32_t lastKeyDown = 0;
    UControllerUtil uControllerUtil;

  private:
    void Emit(int action);
    int HeldTurn() const;

    Ludora::SignalEmiter& _actionPadEmiter;
    Ludora::Signal _signalAction;
    bool _leftHeld = false, _rightHeld = false;
    std::uint32_t _lastArrowDown = 0;
};

}  // namespace Vx
