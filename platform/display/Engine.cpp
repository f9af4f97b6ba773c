/*
 * Runs a display stage inside a native window. Each native enter-frame event advances the stage,
 * then the clock, then draws, and pointer events become touches in stage coordinates. Drawing
 * needs a back end and a painter, which a task posted to the main queue creates, so frames before
 * that task advance without drawing. Dropping the context removes those two and posts the same
 * task again, while the stage, the root and the clock carry on.
 */
#include "platform/display/Engine.h"

#include <cmath>
#include <utility>

#include "platform/display/StatsOverlay.h"
#include "platform/runtime/MainQueue.h"

namespace display {
namespace {
Engine* gCurrent = nullptr;
}

// Whether a back end was given is recorded here, because backend_ is filled in later and
// dropContext() could no longer tell the two cases apart.
Engine::Engine(runtime::NativeStage& native, Rectangle viewPort, RootFactory rootFactory,
               std::unique_ptr<RenderBackend> backend)
    : native_(native),
      stage_(std::make_shared<Stage>(viewPort.width, viewPort.height, 0)),
      backend_(std::move(backend)),
      viewPort_(viewPort),
      rootFactory_(std::move(rootFactory)),
      makesBackend_(backend_ == nullptr) {
    gCurrent = this;
    frameListener_ = native_.addEventListener(runtime::events::EnterFrame, [this](runtime::Event& e) {
        advanceFrame(static_cast<runtime::FrameEvent&>(e).passedTime);
    });
    pointerListener_ = native_.addEventListener(runtime::events::Pointer, [this](runtime::Event& e) { onPointer(e); });
    createContextAtNextDrain();
}

// The listeners go first because both capture this. The display objects go before the painter, and
// the painter before the back end it was built on.
Engine::~Engine() {
    native_.removeEventListener(runtime::events::EnterFrame, frameListener_);
    native_.removeEventListener(runtime::events::Pointer, pointerListener_);
    stats_.reset();
    root_.reset();
    stage_->dispose();
    stage_.reset();
    painter_.reset();
    backend_.reset();
    // A newer engine may have become the current one, so the pointer is cleared only when it is
    // still ours.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::current() { return gCurrent; }

void Engine::createContextAtNextDrain() {
    // Destroying the engine ends alive_, so a task still in the queue fails to lock it and does
    // not touch this.
    std::weak_ptr<bool> alive = alive_;
    runtime::MainQueue::post([this, alive] {
        if (alive.lock()) createContextNow();
    });
}

void Engine::createContextNow() {
    // When the context was made directly before the drain, the queued task ends here.
    if (contextReady_) return;
    contextReady_ = true;
    if (!backend_) {
        if (native_.renderer()) backend_ = std::make_unique<SdlBackend>(native_.renderer(), true);
        else backend_ = std::make_unique<NullBackend>(native_.fullScreenWidth(), native_.fullScreenHeight());
    }
    painter_ = std::make_unique<Painter>(*backend_);
    // The root comes with the first context only.
    if (RootFactory factory = std::exchange(rootFactory_, nullptr)) {
        root_ = factory();
        if (root_) stage_->addChild(root_);
    }
    runtime::Event e(events::ContextCreated);
    dispatchEvent(e);
}

bool Engine::dropContext() {
    if (!contextReady_ || !makesBackend_) return false;
    contextReady_ = false;
    painter_.reset();
    // The back end releases its uploads while their renderer still exists.
    backend_.reset();
    native_.resetRenderer();
    createContextAtNextDrain();
    return true;
}

double Engine::contentScaleFactor() const {
    return stage_->stageWidth() > 0 ? viewPort_.width / stage_->stageWidth() : 1.0;
}

void Engine::start() {
    started_ = true;
    renderingSuspended_ = false;
}

void Engine::stop(bool suspendRendering) {
    started_ = false;
    renderingSuspended_ = suspendRendering;
    // onPointer() ignores events while stopped, so the release of a touch that is still down would
    // not reach the stage.
    if (stage_) stage_->cancelTouches();
}

void Engine::setShowStats(bool show) {
    if (show && !stats_) stats_ = std::make_shared<StatsOverlay>();
    if (!show) stats_.reset();
}

void Engine::advanceFrame(double passedSeconds) {
    if (!started_) return;
    // Held: the frame may end the engine's owner's scene, never the engine itself.
    std::shared_ptr<Stage> stage = stage_;
    stage->advanceTime(passedSeconds);
    juggler_.advanceTime(passedSeconds);
    // Drawing comes later in the frame, so the count shown belongs to the previous drawing.
    if (stats_) stats_->update(passedSeconds, backend_ ? backend_->lastFrameDrawCalls() : 0);
    // started_ is tested only on entry: a stop() made during this frame still lets it be drawn,
    // while stop(true) does not.
    if (!renderingSuspended_) render();
}

void Engine::render() {
    if (!painter_) return;
    const double sx = viewPort_.width / stage_->stageWidth(), sy = viewPort_.height / stage_->stageHeight();
    Matrix toPixels{sx, 0, 0, sy, viewPort_.x, viewPort_.y};
    // A pixel is the stage's when its centre lies in the viewport, as the stage's own quad fills it;
    // anything hanging outside the stage then stays out of the bars beside it.
    const auto edge = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
    // Edges at 10.6 and 100.5 become 11 and 100, a width of 89: pixel 11 has its centre inside at
    // 11.5, while pixel 100 has its centre on the right edge and stays out.
    const int left = edge(viewPort_.x), top = edge(viewPort_.y);
    PixelRect clip{left, top, edge(viewPort_.right()) - left, edge(viewPort_.bottom()) - top};
    painter_->begin(toPixels, clip, 0x000000);
    const std::uint32_t bg[4] = {stage_->color(), stage_->color(), stage_->color(), stage_->color()};
    painter_->drawQuad({0, 0, stage_->stageWidth(), stage_->stageHeight()}, bg, 1.0, nullptr);
    stage_->render(*painter_);
    if (stats_) {
        painter_->pushState(*stats_);
        stats_->render(*painter_);
        painter_->popState();
    }
    painter_->finish();
}

// Undoes the mapping of render(). With a viewport at x 160 and 960 wide over a stage 480 wide,
// pixel 400 becomes (400 - 160) / 2 = 120. Points in the bars give coordinates outside the stage.
Point Engine::toStage(float px, float py) const {
    const double sx = viewPort_.width / stage_->stageWidth(), sy = viewPort_.height / stage_->stageHeight();
    return {(px - viewPort_.x) / sx, (py - viewPort_.y) / sy};
}

void Engine::onPointer(runtime::Event& e) {
    if (!started_) return;
    auto& p = static_cast<runtime::PointerEvent&>(e);
    Point s = toStage(p.x, p.y);
    switch (p.phase) {
        case runtime::PointerPhase::Down: stage_->touchBegan(p.id, s.x, s.y); break;
        case runtime::PointerPhase::Move: stage_->touchMoved(p.id, s.x, s.y); break;
        case runtime::PointerPhase::Up: stage_->touchEnded(p.id, s.x, s.y); break;
    }
}

}  // namespace display
