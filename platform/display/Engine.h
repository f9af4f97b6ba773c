#pragma once
// The display engine on a native stage: its stage of fixed logical size, the viewport that maps the
// stage onto the window's pixels, its own animation clock, the frame (advance, then draw) and input.
// The GPU context comes up at the first main-thread drain after construction; at that moment the
// root is made and added to the stage, then "context3DCreate" is raised on the engine. A dropped
// context comes back the same way at the next drain, with the same stage and root: every texture
// is uploaded again when it is next drawn, and "context3DCreate" is raised again.
#include <functional>
#include <memory>

#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/runtime/NativeStage.h"

namespace display {

class StatsOverlay;

class Engine : public runtime::EventDispatcher {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // The stage takes its logical size from the first viewport and keeps it. `backend` null: an SDL
    // backend on the native stage's renderer, or a null one when it has none.
    Engine(runtime::NativeStage& native, Rectangle viewPort, RootFactory rootFactory,
           std::unique_ptr<RenderBackend> backend = nullptr);
    ~Engine() override;

    static Engine* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Juggler& juggler() { return juggler_; }
    DisplayObject* root() const { return root_.get(); }
    runtime::NativeStage& nativeStage() { return native_; }
    // Null while the context is lost.
    RenderBackend* backend() { return backend_.get(); }
    bool contextReady() const { return contextReady_; }

    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& pixels) { viewPort_ = pixels; }
    // Pixels per stage unit horizontally.
    double contentScaleFactor() const;

    void start();
    // Stops frames; with `suspendRendering` nothing is drawn either (the window keeps its last frame).
    void stop(bool suspendRendering = false);
    bool isStarted() const { return started_; }

    bool simulateMultitouch = false;
    bool enableErrorChecking = false;
    int antiAliasing = 0;
    void setShowStats(bool show);
    bool showStats() const { return stats_ != nullptr; }

    // One frame, as the native enter-frame drives it: stage enter-frame, the clock, then drawing.
    void advanceFrame(double passedSeconds);
    void render();
    int lastFrameDrawCalls() const { return backend_ ? backend_->lastFrameDrawCalls() : 0; }

    // Makes the context now instead of at the next drain (tests).
    void createContextNow();
    // Loses the context as a device can: the back end and its uploads go, the native stage makes
    // its renderer again, and the context comes back at the next drain. Nothing is drawn until
    // then. False when there is nothing to drop: no context yet, or a back end given at
    // construction (the engine cannot make that one again).
    bool dropContext();

private:
    void createContextAtNextDrain();
    void onPointer(runtime::Event& e);
    Point toStage(float px, float py) const;

    runtime::NativeStage& native_;
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<Painter> painter_;
    Rectangle viewPort_;
    RootFactory rootFactory_;
    std::shared_ptr<DisplayObject> root_;
    std::shared_ptr<StatsOverlay> stats_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool started_ = false;
    bool renderingSuspended_ = false;
    bool contextReady_ = false;
    bool makesBackend_;
    runtime::ListenerId frameListener_ = 0, pointerListener_ = 0;
};

}  // namespace display
