#pragma once
// A headless framework with the debug console (an 800 × 450 game on an 800 × 450 screen), the
// centres of the console's controls, and a probe of what a scene asks of its managed objects.
#include <memory>
#include <string>

#include "Harness.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/DebugConsole.h"
#include "framework/Debug/LuConsole.h"
#include "platform/runtime/NativeStage.h"

namespace Ludora::fixtures {
// Centres of the console's controls on an 800 × 450 game: the button bar 8 above the bottom and 64
// from the left, the camera panel 232 above the bottom.
inline constexpr double kBarY = 450 - 8 - 16;
inline constexpr double kDebugX = 64 + 16, kF1X = 128 + 16, kF2X = 160 + 16, kF3X = 192 + 16,
                        kPauseX = 256 + 16, kStartX = 288 + 16, kRestartX = 320 + 16, kShotX = 352 + 16,
                        kBackX = 416 + 16;
inline constexpr double kPanelY = 450 - 232;
inline constexpr double kZoomX = 32, kZoomInY = kPanelY + 56, kZoomOutY = kPanelY + 120;
inline constexpr double kStickX = 132, kStickY = kPanelY + 90;  // joystick centre; its knob travels 30

// Counts what the scene asks of its managed objects.
struct Probe : ISceneManagable {
    int starts = 0, pauses = 0, resumes = 0;
    void Draw() override {}
    void Start() override { ++starts; }
    void Update() override {}
    void AfterUpdate() override {}
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    void End() override {}
};

struct OtherScene : LuScene {};

// The framework with the given debug mode, ready.
class ConsoleStage {
  public:
    explicit ConsoleStage(unsigned debugMode = 3)
        : h(800, 450, 800, 450, EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO, true, 60,
            debugMode) {
        h.ready();
    }
    // A new scene with a probe, made current and registered.
    std::shared_ptr<LuScene> registeredScene() {
        auto scene = std::make_shared<LuScene>();
        LuLudora::setScene(scene);
        scene->addISceneManagable(probe);
        LuConsole::sceneDebuged = scene.get();
        return scene;
    }
    DebugConsole& console() { return *LuConsole::debugConsole(); }
    display::Stage& stage() { return LuLudora::gpu()->stage(); }
    void tap(double x, double y) {
        stage().touchBegan(0, x, y);
        stage().touchEnded(0, x, y);
    }
    void key(std::uint32_t code) {
        runtime::KeyboardEvent e(runtime::events::KeyDown, code);
        h.native.dispatchEvent(e);
    }
    // Presses the debug button until the mode is reached.
    void showPanels(unsigned mode) {
        while (console().displayMode() != mode) tap(kDebugX, kBarY);
    }

    test::Harness h;
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
};

inline const std::string kEmptyPanel = "LudoraConsole:\n----------";
}  // namespace Ludora::fixtures
