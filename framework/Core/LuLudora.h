#pragma once
// The framework's static facade: it owns the display engine on the native stage, computes the
// viewport that maps the logical game area onto the screen, holds the global values every other
// part reads, forwards the application's activate, deactivate and closing to the current scene and
// captures the device keys Menu, Back and Search.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/runtime/NativeStage.h"

namespace Ludora {

class LuScene;
class LuBackstage;

class LuLudora {
public:
    static void CreateLudora(unsigned gameWidth, unsigned gameHeight, std::string_view enumLudoraScaleMode,
                             runtime::NativeStage& flashStage, bool simulateMultitouch,
                             bool enableNativeApplicationEvents, unsigned antiAliasing, unsigned enumDebugMode);

    static std::string version() { return "0.1.0.2"; }
    static std::vector<std::string> versionfullDescription();
    static std::string ludoraInfo();
    static std::string runInfo();

    static display::Engine* gpu();
    static runtime::NativeStage* flashStage();
    static unsigned gameWidth();
    static unsigned gameHeight();
    static const std::string& textureResolution();
    static void setTextureResolution(std::string value);
    static double screenRatio();
    static unsigned fps();
    static double fpsComputed();
    static double deltaTime();
    static std::uint32_t color();
    static void setColor(std::uint32_t rgb);
    static double soundVolume();
    static void setSoundVolume(double volume);
    static display::Juggler* juggler();
    static bool isReady();
    static bool isActive();
    static unsigned debugMode();
    static const std::string& scaleMode();

    // Stores the scene; once ready, hands it to the backstage, which changes scene. Null is ignored.
    static void setScene(std::shared_ptr<LuScene> scene);
    static LuScene* scene();
    static LuBackstage* backstage();

    static inline std::function<void()> functionKeyboardBACK;
    static inline std::function<void()> functionKeyboardMENU;
    static inline std::function<void()> functionKeyboardSEARCH;

    // Ends the current scene and releases the engine (program exit, tests); CreateLudora may be
    // called again afterwards.
    static void Shutdown();

private:
    static void onBackstageIsReady();
    static void onContextCreated();
    static void onActivate();
    static void onDeactivate();
    static void onClosing();
    static void onKeyDown(runtime::Event& e);
    static void applyViewPort();
};

}  // namespace Ludora
