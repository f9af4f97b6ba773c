/*
 * Sets up the display engine on a native stage and links application events to the current scene.
 * CreateLudora fills one shared state and registers listeners; the rest of the start follows from
 * events. When the backstage joins the stage, the framework becomes ready and receives a first
 * empty scene; when the graphics context appears, the viewport is computed and the engine starts.
 * Most accessors read the shared state and give a fallback while the engine or backstage is
 * absent. Shutdown undoes the registrations and restores the initial state.
 */
#include "framework/Core/LuLudora.h"

#include <SDL.h>

#include <cmath>
#include <exception>

#include "framework/Core/LuBackstage.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/LuConsole.h"
#include "framework/Debug/LuLogger.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Events/LudoraEvent.h"
#include "framework/Helper/HlpGpu.h"
#include "framework/Helper/HlpScreen.h"
#include "framework/LuTools/LuDevice.h"
#include "platform/physics/Version.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/Keys.h"

namespace Ludora {
namespace {
// Everything that belongs to one run, gathered in one struct so that Shutdown can reset it by a
// single assignment. The keyboard callbacks are static members of the class instead, so they
// outlive a Shutdown.
struct State {
    std::unique_ptr<display::Engine> gpu;
    runtime::NativeStage* flashStage = nullptr;
    unsigned gameWidth = 0, gameHeight = 0, fps = 0, debugMode = 0;
    std::string textureResolution, scaleMode;
    // Not a number until the context has been created and the screen measured.
    double screenRatio = std::nan("");
    double soundVolume = 1;
    // closingOnApp records which dispatcher holds the closing listener, so Shutdown removes it
    // from the right one.
    bool isReady = false, isActive = false, nativeEvents = false, closingOnApp = false;
    // The scene last asked for, which can differ from the one on the backstage while a change is
    // under way.
    std::shared_ptr<LuScene> scene;
    // Listeners, removed at shutdown.
    runtime::ListenerId backstageReady = 0, closing = 0, resize = 0, contextCreated = 0;
    runtime::ListenerId activate = 0, deactivate = 0, keyDown = 0;
};
// A function-local static is built on first use, so the state is usable however early the first
// call comes.
State& st() {
    static State s;
    return s;
}
auto& app() { return runtime::NativeApplication::instance(); }
}  // namespace

void LuLudora::CreateLudora(unsigned gameWidth, unsigned gameHeight, std::string_view scaleMode,
                            runtime::NativeStage& flashStage, bool simulateMultitouch,
                            bool enableNativeApplicationEvents, unsigned antiAliasing, unsigned enumDebugMode) {
    State& s = st();
    s.nativeEvents = enableNativeApplicationEvents;
    s.gameWidth = gameWidth;
    s.gameHeight = gameHeight;
    s.scaleMode = std::string(scaleMode);
    // Stored before the engine is built, because the backstage announces its readiness through
    // LuLudora::flashStage().
    s.flashStage = &flashStage;
    s.debugMode = enumDebugMode;
    // Rounded down: a stage rate of 59.94 gives 59. This nominal rate sets the clock step in
    // LuScene::Update and the length of the backstage's measuring window.
    s.fps = static_cast<unsigned>(std::floor(flashStage.frameRate()));
    flashStage.setScaleMode("noScale");
    flashStage.setAlign("TL");
    if (LuDevice::isAndroid()) app().keepAwake = true;

    // The engine gets a factory, not an object, and so decides itself when the backstage is
    // created.
    s.gpu = std::make_unique<display::Engine>(
        flashStage, display::Rectangle{0, 0, static_cast<double>(gameWidth), static_cast<double>(gameHeight)},
        [] { return std::make_shared<LuBackstage>(); });
    s.gpu->simulateMultitouch = simulateMultitouch;
    s.gpu->enableErrorChecking = false;
    s.gpu->antiAliasing = static_cast<int>(antiAliasing);
    if (enumDebugMode & EnumDebugMode::GPU) s.gpu->setShowStats(true);

    // This listener and the next must be in place before the root joins the stage and the context
    // appears, or the start would stop at the missed event.
    s.backstageReady = flashStage.addEventListener(LudoraEvent::ON_BACKSTAGE_IS_READY,
                                                   [](runtime::Event&) { onBackstageIsReady(); });
    s.contextCreated = s.gpu->addEventListener(display::events::ContextCreated, [](runtime::Event&) { onContextCreated(); });
    s.activate = app().addEventListener(runtime::events::Activate, [](runtime::Event&) { onActivate(); });
    s.deactivate = app().addEventListener(runtime::events::Deactivate, [](runtime::Event&) { onDeactivate(); });
    // Desktop closes with its window; phones with the application, which then exits by itself.
    if (LuDevice::isMobile()) {
        app().autoExit = true;
        s.closingOnApp = true;
        s.closing = app().addEventListener(runtime::events::Exiting, [](runtime::Event&) { onClosing(); });
    } else {
        s.closing = flashStage.addEventListener(runtime::events::Closing, [](runtime::Event&) { onClosing(); });
    }
    s.keyDown = app().addEventListener(runtime::events::KeyDown, [](runtime::Event& e) { onKeyDown(e); });
    // A desktop window can be resized: the viewport follows with the same rule.
    s.resize = flashStage.addEventListener(runtime::events::Resize, [](runtime::Event&) {
        // A resize before the context exists can be skipped, as onContextCreated computes the
        // viewport itself.
        if (st().gpu && st().gpu->contextReady()) applyViewPort();
    });
}

// Runs once, when the backstage has joined the stage. isReady must be set before setScene, which
// hands a scene to the backstage only when ready; the empty scene gives the frame loop something
// to run until the game sets its own.
void LuLudora::onBackstageIsReady() {
    State& s = st();
    s.flashStage->removeEventListener(LudoraEvent::ON_BACKSTAGE_IS_READY, s.backstageReady);
    s.isReady = true;
    if (s.debugMode != EnumDebugMode::NONE) LuConsole::CreateConsole(s.debugMode);
    setScene(std::make_shared<LuScene>());
}

// Computes the viewport from the full screen size, the game size and the scale mode. A mode string
// that matches neither named mode takes the last branch, which fits the game to a target rectangle
// instead of the whole screen.
void LuLudora::applyViewPort() {
    State& s = st();
    const runtime::NativeStage& stage = *s.flashStage;
    const double sw = stage.fullScreenWidth(), sh = stage.fullScreenHeight();
    display::Rectangle vp;
    if (s.scaleMode == EnumLudoraScaleMode::FITED_ALLSCREEN_NOT_MAINTAIN_ASPECT_RATIO) {
        // Each axis scales on its own: an 800 by 600 game on a 1600 by 900 screen is stretched by
        // 2 across and 1.5 down.
        vp = {0, 0, sw, sh};
    } else if (s.scaleMode == EnumLudoraScaleMode::CROPED_AND_CENTERED_MAINTAIN_ASPECT_RATIO) {
        vp = HlpScreen::FitNoBorder(s.gameWidth, s.gameHeight, {0, 0, sw, sh});
        LuTrace::Trace("CROPED");
    } else {
        display::Rectangle target = HlpScreen::GetViewPortFitedAndCenteredScreen(
            stage, static_cast<int>(s.gameWidth), static_cast<int>(s.gameHeight));
        vp = HlpScreen::FitNoBorder(s.gameWidth, s.gameHeight, target);
    }
    s.gpu->setViewPort(vp);
}

// Runs for the first context only, as it removes its own listener. The viewport is set before the
// engine starts, and the texture density and screen ratio before the ready event, so that handlers
// of that event can already read them.
void LuLudora::onContextCreated() {
    State& s = st();
    s.gpu->removeEventListener(display::events::ContextCreated, s.contextCreated);
    applyViewPort();
    s.textureResolution = HlpScreen::GetTheTextureDensityNeeded(*s.flashStage);
    s.screenRatio = HlpScreen::GetTheScreenRatio(*s.flashStage);
    s.gpu->start();
    LudoraEvent ready(LudoraEvent::ON_LUDORA_IS_READY, true, false);
    s.flashStage->dispatchEvent(ready);
}

// Mirrors onDeactivate in reverse order: the engine starts before the scene resumes here, while
// there the scene pauses before the engine stops. Both do nothing until the backstage is ready or
// when native events were declined, and both log a standard exception instead of letting it reach
// the event dispatcher.
void LuLudora::onActivate() {
    State& s = st();
    if (!s.isReady || !s.nativeEvents) return;
    try {
        LuTrace::Trace("NativeApplicationOnACTIVATE");
        s.isActive = true;
        s.gpu->start();
        // The local copy keeps the scene alive if its own handler asks for another one.
        if (auto scene = s.scene) scene->NativeApplication_OnACTIVATE();
    } catch (const std::exception& e) {
        LuLogger::LogError(e.what(), nullptr, "LuLudora");
    }
}

void LuLudora::onDeactivate() {
    State& s = st();
    if (!s.isReady || !s.nativeEvents) return;
    try {
        LuTrace::Trace("NativeApplicationOnDEACTIVATE");
        if (auto scene = s.scene) scene->NativeApplication_OnDESACTIVATE();
        s.gpu->stop(true);
        s.isActive = false;
    } catch (const std::exception& e) {
        LuLogger::LogError(e.what(), nullptr, "LuLudora");
    }
}

void LuLudora::onClosing() {
    State& s = st();
    if (!s.isReady || !s.nativeEvents) return;
    // Stopped first, so the frame loop is halted before the scene lets go of its objects.
    s.gpu->stop(true);
    if (auto scene = s.scene) scene->End();
}

void LuLudora::onKeyDown(runtime::Event& e) {
    e.stopPropagation();
    auto code = static_cast<runtime::KeyboardEvent&>(e).keyCode;
    // A pointer to the callback tells a captured key without a callback from a key that is not
    // captured: Back with no callback set still loses its default action, while other keys keep
    // theirs.
    std::function<void()>* callback = nullptr;
    if (code == runtime::keys::Menu) callback = &functionKeyboardMENU;
    else if (code == runtime::keys::Back) callback = &functionKeyboardBACK;
    else if (code == runtime::keys::Search) callback = &functionKeyboardSEARCH;
    if (!callback) return;
    e.preventDefault();
    if (*callback) (*callback)();
}

std::vector<std::string> LuLudora::versionfullDescription() {
    return {"LuLudora: " + version(), "Ludora display: 1.7", "Ludora skeleton format: 2.3",
            "Ludora skeleton runtime: 2.4", std::string(physics::kEngineName) + ": "};
}

std::string LuLudora::ludoraInfo() {
    std::string out = "Ludora Frameworks :";
    for (const auto& line : versionfullDescription()) out += "\n" + line;
    return out;
}

std::string LuLudora::runInfo() {
    State& s = st();
    if (!s.isReady || !s.gpu) return "";
    // These stand when there is no renderer or when SDL cannot describe it; SDL_GetRendererInfo
    // returns 0 on success.
    std::string driver = "none", profile = "headless";
    if (SDL_Renderer* r = HlpGpu::renderer()) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(r, &info) == 0) {
            driver = info.name;
            profile = (info.flags & SDL_RENDERER_ACCELERATED) ? "accelerated" : "software";
        }
    }
    return "Ludora display on SDL_Renderer\nDriver: " + driver + "\nError checking: " +
           (s.gpu->enableErrorChecking ? "true" : "false") + "\nProfile: " + profile;
}

display::Engine* LuLudora::gpu() { return st().gpu.get(); }
runtime::NativeStage* LuLudora::flashStage() { return st().flashStage; }
unsigned LuLudora::gameWidth() { return st().gameWidth; }
unsigned LuLudora::gameHeight() { return st().gameHeight; }
const std::string& LuLudora::textureResolution() { return st().textureResolution; }
void LuLudora::setTextureResolution(std::string value) { st().textureResolution = std::move(value); }
double LuLudora::screenRatio() { return st().screenRatio; }
unsigned LuLudora::fps() { return st().fps; }
unsigned LuLudora::debugMode() { return st().debugMode; }
const std::string& LuLudora::scaleMode() { return st().scaleMode; }

// The measured rate once ready, which is not a number until a frame with elapsed time has passed;
// before that, the nominal rate.
double LuLudora::fpsComputed() {
    if (st().isReady && backstage()) return backstage()->currentFps();
    return st().fps;
}

double LuLudora::deltaTime() {
    if (st().isReady && backstage()) return backstage()->deltaTime();
    // The nominal frame time, for example 0.02 seconds at 50 frames a second, or 0 when the rate
    // is unknown, to avoid dividing by zero.
    return st().fps ? 1.0 / st().fps : 0.0;
}

std::uint32_t LuLudora::color() { return st().flashStage ? st().flashStage->color() : 0; }
void LuLudora::setColor(std::uint32_t rgb) {
    if (st().flashStage) st().flashStage->setColor(rgb);
}

double LuLudora::soundVolume() { return st().soundVolume; }
void LuLudora::setSoundVolume(double volume) {
    // Negative volumes become 0, so -0.5 mutes; there is no upper limit here. An unchanged value
    // does not reach the audio layer.
    if (volume < 0) volume = 0;
    if (volume == st().soundVolume) return;
    st().soundVolume = volume;
    runtime::Audio::setGlobalVolume(volume);
}

// The engine's own juggler, separate from the one each scene creates and advances, so a scene's
// end does not purge it.
display::Juggler* LuLudora::juggler() { return st().gpu ? &st().gpu->juggler() : nullptr; }
bool LuLudora::isReady() { return st().isReady; }
bool LuLudora::isActive() { return st().isActive; }

void LuLudora::setScene(std::shared_ptr<LuScene> scene) {
    if (!scene) return;
    st().scene = scene;
    if (st().isReady)
        if (LuBackstage* b = backstage()) b->setScene(std::move(scene));
}

// Asks the backstage, so during a pending change this is still the old scene, not the one last
// passed to setScene.
LuScene* LuLudora::scene() {
    LuBackstage* b = backstage();
    return b ? b->scene() : nullptr;
}

LuBackstage* LuLudora::backstage() {
    if (!st().isReady || !st().gpu) return nullptr;
    // Gives null as well when the engine has no root yet.
    return dynamic_cast<LuBackstage*>(st().gpu->root());
}

// Listeners go first, so no event reaches a half-released state. The context listener sits on the
// engine and needs no removal of its own, whereas the stage and the application are not owned
// here.
void LuLudora::Shutdown() {
    State& s = st();
    if (s.flashStage) {
        s.flashStage->removeEventListener(LudoraEvent::ON_BACKSTAGE_IS_READY, s.backstageReady);
        if (!s.closingOnApp) s.flashStage->removeEventListener(runtime::events::Closing, s.closing);
        s.flashStage->removeEventListener(runtime::events::Resize, s.resize);
    }
    if (s.closingOnApp) app().removeEventListener(runtime::events::Exiting, s.closing);
    app().removeEventListener(runtime::events::Activate, s.activate);
    app().removeEventListener(runtime::events::Deactivate, s.deactivate);
    app().removeEventListener(runtime::events::KeyDown, s.keyDown);
    s.scene.reset();
    s.gpu.reset();
    // Back to the defaults, isReady included, so a new CreateLudora starts from the same state as
    // the first.
    s = State{};
}

}  // namespace Ludora
