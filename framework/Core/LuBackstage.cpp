/*
 * Takes one scene at a time through its life and updates it on each frame unless it is paused. A
 * change first asks the running scene to pre-end; its finished event ends and removes it, and then
 * the waiting scene goes through pre-init, init, draw and start. Both asynchronous steps answer by
 * an event on the scene's own dispatcher, so a change can complete inside the request or later.
 * Separate slots hold the current scene, its replacement and a scene asked for during a start.
 */
#include "framework/Core/LuBackstage.h"

#include <cmath>

#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Events/LudoraEvent.h"
#include "platform/runtime/MainQueue.h"

namespace Ludora {

LuBackstage::LuBackstage() : currentFps_(std::nan("")) {
    addEventListener(display::events::EnterFrame,
                     [this](runtime::Event& e) { UpdateScene(static_cast<display::EnterFrameEvent&>(e).passedTime); });
    // The listener id is known only once registration returns, so the handler reads it through a
    // shared cell to remove itself.
    auto arrival = std::make_shared<runtime::ListenerId>(0);
    *arrival = addEventListener(display::events::AddedToStage, [this, arrival](runtime::Event&) {
        removeEventListener(display::events::AddedToStage, *arrival);
        if (runtime::NativeStage* native = LuLudora::flashStage()) {
            LudoraEvent ready(LudoraEvent::ON_BACKSTAGE_IS_READY, true, false);
            native->dispatchEvent(ready);
        }
    });
}

LuBackstage::~LuBackstage() = default;

void LuBackstage::BackstageTrace(std::string_view text, const LuScene& scene) const {
    if (activeTrace) LuTrace::Trace(std::string(text) + scene.nameScene());
}

void LuBackstage::setScene(std::shared_ptr<LuScene> scene) {
    LuTrace::Trace("scene");
    RequestChange(std::move(scene));
}

void LuBackstage::RequestChange(std::shared_ptr<LuScene> scene) {
    if (!scene) return;
    // A later request during the same start overwrites this one, so only the newest is carried
    // out.
    if (starting_) {
        // Changing inside a start would draw and start the newer scene inside the older one's start.
        deferred_ = std::move(scene);
        return;
    }
    if (!current_) {
        current_ = std::move(scene);
        InitScene();
        return;
    }
    next_ = std::move(scene);
    BackstageTrace("Backstage - RemoveScene - ", *current_);
    ChangeScene();
}

void LuBackstage::ChangeScene() {
    LuScene* old = current_.get();
    // A second request before the pre-end finishes replaces next_; this check keeps it from adding
    // a second listener to the same scene.
    if (preEndSource_ != old) {
        preEndSource_ = old;
        preEndListener_ = old->objEventDispatcherForBackstage().addEventListener(
            LudoraEvent::ON_LUSCENE_PREEND_ASYNC_FINISHED, [this](runtime::Event&) { onLuScenePreEndAsyncFinished(); });
    }
    // Held because the finished event can arrive inside PreEndAsync, and its handler clears
    // current_.
    std::shared_ptr<LuScene> held = current_;
    held->PreEndAsync();
}

void LuBackstage::onLuScenePreEndAsyncFinished() {
    std::shared_ptr<LuScene> old = current_;
    if (!old) return;
    old->objEventDispatcherForBackstage().removeEventListener(LudoraEvent::ON_LUSCENE_PREEND_ASYNC_FINISHED,
                                                              preEndListener_);
    preEndSource_ = nullptr;
    old->removeEventListeners();
    old->End();
    old->dispose();
    removeChild(old.get());
    current_.reset();
    runtime::requestGarbageCollection();
    // next_ is emptied before the new scene initialises, so a change requested from there finds
    // the slot free.
    current_ = std::move(next_);
    next_.reset();
    if (current_) InitScene();
}

void LuBackstage::InitScene() {
    BackstageTrace("Backstage - InitScene - ", *current_);
    std::shared_ptr<LuScene> scene = current_;
    // Registered before the call, since PreInitAsync may dispatch the event before it returns.
    preInitListener_ = scene->objEventDispatcherForBackstage().addEventListener(
        LudoraEvent::ON_LUSCENE_PREINIT_ASYNC_FINISHED, [this](runtime::Event&) { onLuScenePreInitAsyncFinished(); });
    scene->PreInitAsync();
}

void LuBackstage::onLuScenePreInitAsyncFinished() {
    std::shared_ptr<LuScene> scene = current_;
    if (!scene) return;
    scene->objEventDispatcherForBackstage().removeEventListener(LudoraEvent::ON_LUSCENE_PREINIT_ASYNC_FINISHED,
                                                                preInitListener_);
    starting_ = true;
    try {
        scene->Init();
        DrawScene();
        StartScene();
    } catch (...) {
        // However the start ends, later changes must run; one it asked for goes with it.
        starting_ = false;
        deferred_.reset();
        throw;
    }
    starting_ = false;
    // The move empties deferred_ before the call, so a change asked for during the next start can
    // be stored afresh.
    if (deferred_) RequestChange(std::move(deferred_));
}

void LuBackstage::DrawScene() {
    std::shared_ptr<LuScene> scene = current_;
    // The scene's objects draw before the scene joins the display list.
    scene->Draw();
    addChild(scene);
    BackstageTrace("Backstage - DrawScene - ", *scene);
}

void LuBackstage::StartScene() {
    std::shared_ptr<LuScene> scene = current_;
    scene->Start();
    BackstageTrace("Backstage - StartScene - ", *scene);
}

void LuBackstage::UpdateScene(double passedSeconds) {
    // Set before the update, so the scene reads this frame's time and not the previous one's.
    deltaTime_ = passedSeconds;
    // Held: the scene may be changed from inside its own update.
    if (std::shared_ptr<LuScene> scene = current_; scene && scene->luSceneState() != EnumLuSceneState::PAUSE)
        scene->Update();
    totalTime_ += passedSeconds;
    ++frameCount_;
    // The average since the last reset: at a nominal 60, the 60th frame after 1.2 seconds gives
    // 50, and both counters start again.
    currentFps_ = totalTime_ > 0 ? frameCount_ / totalTime_ : std::nan("");
    if (frameCount_ == LuLudora::fps()) {
        frameCount_ = 0;
        totalTime_ = 0;
    }
}

}  // namespace Ludora
