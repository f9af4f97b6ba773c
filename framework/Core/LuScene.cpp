/*
 * Runs a scene's life by passing each phase on to a shared list of managed objects and recording
 * the phase reached in state_. The backstage calls pre-init, init, draw and start in that order,
 * then Update per frame, and finally pre-end and End. The two asynchronous steps answer with an
 * event that the backstage waits for. Besides its objects, the scene advances its own juggler and
 * skeleton clock, and End empties them all.
 */
#include "framework/Core/LuScene.h"

#include "framework/Core/LuCamera.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Events/LudoraEvent.h"
#include "platform/display/Engine.h"
#include "platform/runtime/MainQueue.h"

namespace Ludora {

using S = EnumLuSceneState;

LuScene::LuScene()
    : LuSprite(this),
      iSceneManagableObjects(std::make_shared<ManagedList>()),
      juggler_(std::make_shared<display::Juggler>()),
      worldClock_(std::make_shared<skeleton::WorldClock>()) {
    camera_ = std::make_shared<LuCamera>(this);
}

LuScene::~LuScene() = default;

void LuScene::Trace(std::string_view text) {
    if (!activeTrace) return;
    std::string line(text);
    line += nameScene();
    line += ' ';
    line += std::to_string(state_);
    LuTrace::Trace(line);
}

// Calls one phase on the listed objects in order. With A, B and C listed, if A removes itself at
// index 0, C comes next and B waits for the following pass.
void LuScene::Walk(Pass pass) {
    // Indexed, reading the length each step: objects added during a pass are called in it, and an
    // object removed during a pass lets the one behind it wait for the next.
    for (std::size_t i = 0;; ++i) {
        // Fetched anew at each step because End resets the list; the pass then stops. The local
        // references keep the list and the object alive during the call.
        std::shared_ptr<ManagedList> list = iSceneManagableObjects;
        if (!list || i >= list->size()) return;
        std::shared_ptr<ISceneManagable> object = (*list)[i];
        if (!object) continue;
        switch (pass) {
            case Pass::Draw: object->Draw(); break;
            case Pass::Start: object->Start(); break;
            case Pass::Update: object->Update(); break;
            case Pass::AfterUpdate: object->AfterUpdate(); break;
            case Pass::Pause: object->Pause(); break;
            case Pass::Resume: object->Resume(); break;
        }
    }
}

void LuScene::PreInitAsync() {
    // Set before the event, whose handler may run init, draw and start before dispatchEvent
    // returns; set afterwards, it would overwrite UPDATE.
    state_ = S::PREINIT;
    Trace("LuScene - PreInitAsync ");
    LudoraEvent e(LudoraEvent::ON_LUSCENE_PREINIT_ASYNC_FINISHED, false, true);
    backstageEvents_.dispatchEvent(e);
}

void LuScene::Init() {
    state_ = S::INIT;
    Trace("LuScene - Init ");
}

void LuScene::Draw() {
    Trace("LuScene - Draw START - ");
    Walk(Pass::Draw);
    // Changed only after the pass, so the objects still see INIT while they draw.
    state_ = S::DRAW;
    Trace("LuScene - Draw END - ");
}

void LuScene::Start() {
    Trace("LuScene - start START - ");
    Walk(Pass::Start);
    runtime::requestGarbageCollection();
    state_ = S::START;
    Trace("LuScene - start END - ");
    // UPDATE is the running state, the only one from which a deactivation pauses the scene.
    state_ = S::UPDATE;
    Trace("LuScene - ReadyToUpdate - ");
}

void LuScene::Update() {
    // The clocks advance by the nominal step, not by elapsed time: at a nominal 60, a second with
    // only 30 frames moves them by half a second.
    if (state_ != S::END) Walk(Pass::Update);
    // A nominal rate of 0 (no stage rate known) leaves the clocks standing instead of dividing by 0.
    const unsigned fps = LuLudora::fps();
    const double step = fps > 0 ? 1.0 / fps : 0.0;
    // Held: an object of the clock may end this scene while it runs.
    auto juggler = juggler_;
    auto worldClock = worldClock_;
    juggler->advanceTime(step);
    worldClock->advanceTime(step);
    if (useAfterUpdate_) AfterUpdate();
}

void LuScene::AfterUpdate() {
    // Checked again because an object or a clock may have ended the scene earlier in the same
    // update.
    if (state_ != S::END) Walk(Pass::AfterUpdate);
}

// Once the state is PAUSE, the backstage skips Update altogether, so the juggler and the skeleton
// clock stand still along with the objects.
void LuScene::Pause() {
    Trace("LuScene - Pause START - ");
    Walk(Pass::Pause);
    state_ = S::PAUSE;
    Trace("LuScene - Pause END - ");
}

void LuScene::Resume() {
    Trace("LuScene - Resume Start - ");
    Walk(Pass::Resume);
    state_ = S::UPDATE;
    Trace("LuScene - Resume End - ");
}

// Starts the same objects again without Init or Draw, and leaves the scene in UPDATE even if it
// was paused.
void LuScene::Restart() {
    Trace("LuScene - Restart Start- ");
    Start();
    Trace("LuScene - Restart End- ");
}

void LuScene::PreEndAsync() {
    state_ = S::PREEND;
    Trace("LuScene - PreEndAsync ");
    LudoraEvent e(LudoraEvent::ON_LUSCENE_PREEND_ASYNC_FINISHED, false, true);
    backstageEvents_.dispatchEvent(e);
}

void LuScene::End() {
    // A second End (closing after a change already ended the scene) must not end objects twice.
    if (state_ == S::END) return;
    Trace("LuScene - End Start - ");
    if (auto list = iSceneManagableObjects) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<ISceneManagable> object = (*list)[i];
            if (object) object->End();
            // An object's End may have shortened the list, so the slot is checked before it is
            // cleared.
            if (i < list->size()) (*list)[i].reset();
        }
    }
    juggler_->purge();
    worldClock_->clear();
    iSceneManagableObjects.reset();
    removeEventListeners();
    state_ = S::END;
    Trace("LuScene - End End - ");
}

void LuScene::NativeApplication_OnDESACTIVATE() {
    Trace("LuScene - NativeApplication_OnDESACTIVATE Start - ");
    if (state_ == S::UPDATE) Pause();
    Trace("LuScene - NativeApplication_OnDESACTIVATE End - ");
}

// Looks only at the state: a scene that is not in PAUSE is left as it is.
void LuScene::NativeApplication_OnACTIVATE() {
    Trace("LuScene - NativeApplication_OnACTIVATE Start - ");
    if (state_ == S::PAUSE) Resume();
    Trace("LuScene - NativeApplication_OnACTIVATE End - ");
}

// The colour belongs to the engine's stage, not to the scene, so it carries over to the next
// scene; without an engine it reads as 0.
std::uint32_t LuScene::color() const {
    display::Engine* engine = display::Engine::current();
    return engine ? engine->stage().color() : 0;
}

void LuScene::setColor(std::uint32_t rgb) {
    if (display::Engine* engine = display::Engine::current()) engine->stage().setColor(rgb);
}

}  // namespace Ludora
