/*
 * Turns touches, frames and keys into calls on a scene, its hooks and the object tied to the
 * joystick. The scene and the attached object are raw pointers paired with weak life tokens, and
 * their getters give null once the token has expired. Register the scene before its physics space,
 * because registering a different one clears the space. Buttons act on the registered scene, keys
 * on the one LuLudora currently runs. The frame handler moves the attached object, zooms, draws
 * the physics and refreshes the frame-rate panel.
 */
#include "framework/Debug/DebugConsole.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Core/LuCamera.h"
#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/DebugConsoleInfo.h"
#include "framework/Debug/DebugJoystick.h"
#include "framework/Debug/LuLogger.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/LuTools/LuDevice.h"
#include "platform/display/RenderToImage.h"
#include "platform/physics/DisplayDebugDraw.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Keys.h"

namespace Ludora {
namespace {
constexpr double kZoomStep = 0.02;
constexpr double kJoystickSpeed = 8;  // units per frame at full deflection

bool ended(const LuScene& scene) {
    return scene.luSceneState() == EnumLuSceneState::END;
}

// An unset hook does nothing.
void call(const LuConsole::Hook& hook) {
    if (hook) hook();
}

// The step is added, not multiplied: a zoom of 1 becomes 1.02. A scene without a camera is left
// alone.
void zoomBy(LuScene& scene, double step) {
    if (const auto& camera = scene.camera()) camera->setZoom(camera->zoom() + step);
}
}  // namespace

DebugConsole::DebugConsole(unsigned enumDebugMode) : debugMode_(enumDebugMode) {
    // The listener must know its own id to remove itself, but the id exists only after
    // addEventListener returns, so both share this holder. Once removed, a second arrival on the
    // stage builds nothing again.
    auto arrival = std::make_shared<runtime::ListenerId>(0);
    *arrival = addEventListener(display::events::AddedToStage, [this, arrival](runtime::Event&) {
        removeEventListener(display::events::AddedToStage, *arrival);
        onAddedToStage();
    });
    // Phones have no function keys.
    if (!LuDevice::isMobile())
        if (runtime::NativeStage* stage = LuLudora::flashStage())
            stage->addEventListener(
                runtime::events::KeyDown,
                [this](runtime::Event& e) { onKeyDown(static_cast<runtime::KeyboardEvent&>(e).keyCode); },
                lifeToken());
    LuTrace::Trace(std::string(52, '-') + " DebugConsole_Create");
}

DebugConsole::~DebugConsole() = default;

void DebugConsole::onAddedToStage() {
    addEventListener(display::events::EnterFrame, [this](runtime::Event&) { onEnterFrame(); });
    addEventListener(display::events::Touch, [this](runtime::Event& e) { onTouch(e); });
    // The panels have to exist before the first frame event, which writes to their text fields
    // without checking them.
    build();
    applyDisplayMode(4);
}

LuScene* DebugConsole::liveScene() const {
    return scene_ && !sceneLife_.expired() ? scene_ : nullptr;
}

LuScene* DebugConsole::sceneDebuged() const {
    return liveScene();
}

void DebugConsole::setSceneDebuged(LuScene* scene) {
    // The space belonged to the scene registered before.
    if (scene != scene_) space_ = nullptr;
    scene_ = scene;
    sceneLife_ = scene ? scene->lifeToken() : std::weak_ptr<const void>{};
    // Stays true when the scene later dies, so the console's own buttons keep working; only
    // registering null turns it off.
    registered_ = scene != nullptr;
    // Registering null leaves the analyser and the physics drawing as they were.
    if (!scene) return;
    // Made once and kept for later scenes. A game area of 400 by 300 gets a drawing of 800 by 600.
    if ((debugMode_ & EnumDebugMode::PHYSIC) && !physicsDrawing_) {
        const double w = LuLudora::gameWidth(), h = LuLudora::gameHeight();
        physicsDrawing_ = std::make_unique<physics::DisplayDebugDraw>(2 * w, 2 * h);
        physicsDrawing_->display()->setTouchable(false);
        // Over the whole game picture, the console included.
        if (display::Engine* gpu = LuLudora::gpu()) gpu->stage().addChild(physicsDrawing_->display());
    }
    // A fresh analyser starts its averages from zero. Its non-null scene pointer is also what lets
    // onEnterFrame update it.
    analyser_ = AnalyserFrameRate(scene);
}

display::Tweenable* DebugConsole::ObjectAttachedToJoystick() const {
    return attached_ && !attachedLife_.expired() ? attached_ : nullptr;
}

void DebugConsole::setObjectAttachedToJoystick(display::Tweenable* object) {
    attached_ = object;
    attachedLife_ = object ? object->lifeToken() : std::weak_ptr<const void>{};
}

// The space has no life token of its own, so the scene's token stands guard for it.
physics::Space* DebugConsole::physicSpace() const {
    return liveScene() ? space_ : nullptr;
}

void DebugConsole::setPhysicSpace(physics::Space* space) {
    space_ = space;
}

// Does nothing while the scene lives. The back button's sceneBack and sceneBackClazz are kept, so
// it can still lead out of a disposed scene.
void DebugConsole::dropDeadRegistration() {
    if (!scene_ || !sceneLife_.expired()) return;
    scene_ = nullptr;
    space_ = nullptr;
    function01 = function02 = function03 = functionBack = nullptr;
}

void DebugConsole::onTouch(display::Event& e) {
    // The touch ends here and does not bubble on to the console's ancestors.
    e.stopPropagation();
    auto& te = static_cast<display::TouchEvent&>(e);
    if (display::Touch* touch = te.getTouch(dynamic_cast<const display::DisplayObject*>(e.target())))
        lastTouch_ = *touch;
    dropDeadRegistration();
    if (!registered_) return;
    // Only the start of a press counts, so holding a button down does not repeat its action from
    // here.
    if (display::Touch* press = te.getTouch(this, display::TouchPhase::Began)) onButtonPressed(*press);
}

void DebugConsole::onButtonPressed(const display::Touch& touch) {
    // Null once the registered scene has been disposed: then only the console's own buttons act.
    LuScene* scene = liveScene();
    // Pause, start and restart need a scene that has not reached its END state; zooming needs only
    // one that still exists.
    const bool running = scene && !ended(*scene);
    auto on = [&touch](const std::shared_ptr<display::Button>& button) {
        return touch.isTouching(button.get());
    };
    if (scene && on(zoomIn_))
        zoomBy(*scene, kZoomStep);
    else if (scene && on(zoomOut_))
        zoomBy(*scene, -kZoomStep);

    // From the initial mode 4 the presses give 0, 1, 2, 3 and then 4 again.
    if (on(buttons_[Debug]))
        applyDisplayMode(displayMode_ < 4 ? displayMode_ + 1 : 0);
    else if (on(buttons_[F1]))
        call(function01);
    else if (on(buttons_[F2]))
        call(function02);
    else if (on(buttons_[F3]))
        call(function03);
    else if (on(buttons_[Back]))
        pressBack();
    else if (on(buttons_[Pause])) {
        if (running) scene->Pause();
    } else if (on(buttons_[Start])) {
        if (running) scene->Resume();
    } else if (on(buttons_[Restart])) {
        if (running) scene->Restart();
    } else if (on(buttons_[ScreenShoot])) {
        takeScreenShoot();
    }
}

// One press uses one target: the factory first, then the ready scene, then the hook. The others
// wait for later presses.
void DebugConsole::pressBack() {
    // Each target is cleared before it is used, so that the scene it leads to may set a new one.
    if (sceneBackClazz) {
        LuConsole::SceneFactory make = std::exchange(sceneBackClazz, nullptr);
        LuLudora::setScene(make());
    } else if (sceneBack) {
        LuLudora::setScene(std::exchange(sceneBack, nullptr));
    } else if (functionBack) {
        std::exchange(functionBack, nullptr)();
    }
}

void DebugConsole::onEnterFrame() {
    ++frameCounter_;
    dropDeadRegistration();
    if (registered_) {
        LuScene* scene = liveScene();
        // The attached object has its own life token, so it goes on moving even when the scene is
        // null.
        moveAttachedObject(scene);
        if (scene) zoomWhileHeld(*scene);
        if (debugMode_ & EnumDebugMode::PHYSIC) drawPhysics(scene);
    }
    // The pointer is only compared with null, never followed, so it does not matter whether that
    // scene still lives.
    if (analyser_.parentLuScene()) analyser_.Update();
    const unsigned fps = LuLudora::fps();
    // At 60 fps the panel is rewritten on the 60th frame and the count restarts. The analyser was
    // updated just before, so a window closing on this frame is already in the text.
    if (fps != 0 && frameCounter_ % static_cast<int>(fps) == 0) {
        panelFields_[static_cast<int>(Panel::FrameRate)]->setText(
            DebugConsoleInfo::frameRateText(analyser_, liveScene(), physicSpace()));
        frameCounter_ = 0;
    }
    // Always the backstage's last child: over the scene a change adds later.
    if (display::DisplayObjectContainer* backstage = parent()) backstage->addChild(shared_from_this());
}

void DebugConsole::moveAttachedObject(const LuScene* scene) {
    display::TextField& text = *panelFields_[static_cast<int>(Panel::Camera)];
    display::Tweenable* object = ObjectAttachedToJoystick();
    if (!object) {
        text.setText("No ObjectAttachedToJoystick");
        return;
    }
    double x = 0, y = 0;
    // The object is known only as a Tweenable, so its position is read and written by property
    // name.
    object->getTweenProperty("x", x);
    object->getTweenProperty("y", y);
    // A velocity of 0.5 moves the object 4 units in this frame.
    x += joystick_->velocityX() * kJoystickSpeed;
    y += joystick_->velocityY() * kJoystickSpeed;
    object->setTweenProperty("x", x);
    object->setTweenProperty("y", y);
    const std::string zoom =
        scene && scene->camera() ? DebugConsoleInfo::number(scene->camera()->zoom()) : "?";
    text.setText("displayObject attached:\nobjX:" + DebugConsoleInfo::number(x) +
                 "\nobjY:" + DebugConsoleInfo::number(y) + "\nobjZoom:" + zoom);
}

// Works from the copy onTouch kept, since a finger at rest need not raise another event. At 60
// frames a second the zoom changes by 60 × 0.02 = 1.2 per second.
void DebugConsole::zoomWhileHeld(LuScene& scene) {
    // A double tap held on a zoom button zooms on every frame.
    if (!lastTouch_ || lastTouch_->tapCount <= 1 || lastTouch_->phase == display::TouchPhase::Ended) return;
    if (lastTouch_->isTouching(zoomIn_.get()))
        zoomBy(scene, kZoomStep);
    else if (lastTouch_->isTouching(zoomOut_.get()))
        zoomBy(scene, -kZoomStep);
}

void DebugConsole::drawPhysics(const LuScene* scene) {
    if (!physicsDrawing_) return;
    const display::DisplayObjectPtr& drawing = physicsDrawing_->display();
    if (const auto& camera = scene ? scene->camera() : nullptr) {
        // The drawing hangs on the GPU stage, outside the scene, so the camera's shift and zoom
        // must be copied to it each frame. A camera at x 100 puts the drawing at x -100.
        drawing->setPosition(-camera->x(), -camera->y());
        drawing->setScale(camera->zoom());
    }
    // Clearing does not depend on a space, so shapes from a scene that has gone do not linger.
    physicsDrawing_->clear();
    if (physics::Space* space = physicSpace()) physicsDrawing_->draw(*space);
    physicsDrawing_->flush();
}

void DebugConsole::onKeyDown(std::uint32_t keyCode) {
    LuScene* scene = LuLudora::scene();
    if (!scene) return;
    // Must come before the switch, or a function key could call a hook that points into a disposed
    // scene.
    dropDeadRegistration();
    switch (keyCode) {
        case runtime::keys::F1:
            call(function01);
            break;
        case runtime::keys::F2:
            call(function02);
            break;
        case runtime::keys::F3:
            call(function03);
            break;
        case runtime::keys::F5:
            scene->Pause();
            break;
        case runtime::keys::F6:
            scene->Resume();
            break;
        case runtime::keys::F7:
            scene->Restart();
            break;
        case runtime::keys::F8:
            takeScreenShoot();
            break;
        default:
            break;
    }
}

void DebugConsole::takeScreenShoot() {
    // Neither the console nor the physics drawing belongs in the picture.
    const display::DisplayObjectPtr drawing = physicsDrawing_ ? physicsDrawing_->display() : nullptr;
    // Remembered because the drawing may already have been hidden; it returns to that state, while
    // the console is simply shown again.
    const bool drawingShown = drawing && drawing->visible();
    setVisible(false);
    if (drawing) drawing->setVisible(false);
    CreateFileScreenShoot();
    if (drawing) drawing->setVisible(drawingShown);
    setVisible(true);
}

void DebugConsole::CreateFileScreenShoot() {
    display::Engine* gpu = LuLudora::gpu();
    runtime::NativeStage* native = LuLudora::flashStage();
    if (!gpu || !native) return;
    display::Stage& stage = gpu->stage();
    // The game area at the screen's resolution, on the stage's colour as the engine draws it.
    const double scale = gpu->contentScaleFactor();
    // A stage 480 wide at scale 2 gives 960 pixels. The lower bound of 1 keeps a tiny or empty
    // stage from asking for a zero-sized surface.
    const int w = std::max(1, static_cast<int>(std::lround(stage.stageWidth() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(stage.stageHeight() * scale)));
    SDL_Surface* picture = display::renderToSurface(stage, w, h, scale, stage.color());
    const int fullW = std::max(1, native->fullScreenWidth()), fullH = std::max(1, native->fullScreenHeight());
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, fullW, fullH, 32, SDL_PIXELFORMAT_RGBA32);
    const std::filesystem::path path =
        runtime::Storage::applicationStorageDirectory() /
        (std::to_string(static_cast<long long>(runtime::Clock::epochMilliseconds())) + ".png");
    bool written = false;
    // Either surface can be null if it could not be made; written then stays false and the warning
    // below is logged.
    if (picture && full) {
        SDL_FillRect(full, nullptr, SDL_MapRGBA(full->format, 0xFF, 0, 0, 0xFF));
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        // With null rectangles the whole picture is stretched over the whole screen-sized surface.
        // Blending lets the red fill show where the picture is transparent.
        SDL_BlitScaled(picture, nullptr, full, nullptr);
        LuTrace::Trace(path.string());
        LuTrace::Trace("file://" + path.string());
        written = display::savePng(full, path);
    }
    if (!written) LuLogger::LogWarning("Screenshot not written: " + path.string(), nullptr, kQualifiedName);
    // SDL_FreeSurface ignores null, so no check is needed when one of the surfaces could not be
    // made.
    SDL_FreeSurface(picture);
    SDL_FreeSurface(full);
}

}  // namespace Ludora
