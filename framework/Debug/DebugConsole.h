#pragma once
// The debug console over the game: a button bar (panels, three scene hooks, pause, start, restart,
// screenshot, back), a text panel of trace lines, four information panels cycled by the debug
// button, a camera panel with a joystick and zoom buttons, a thin frame round the game area, the
// desktop keys F1–F3 and F5–F8 and, with the PHYSIC bit, the physics shapes drawn over the game.
// It lives on the backstage and keeps itself the backstage's last child, so it is drawn over every
// scene. Built once it arrives on the stage.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Core/LuQualified.h"
#include "framework/Debug/AnalyserFrameRate.h"
#include "framework/Debug/LuConsole.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"

namespace physics {
class DisplayDebugDraw;
}

namespace Ludora {

class DebugJoystick;

class DebugConsole : public display::Sprite, public LuQualified {
  public:
    static constexpr std::string_view kQualifiedName = "Ludora.Debug::DebugConsole";
    // Embedded members of the console's pictures and of its font (page and description).
    static constexpr std::string_view BUTTONDEBUG = "BUTTONDEBUG";
    static constexpr std::string_view BUTTONFUNCTION01 = "BUTTONFUNCTION01";
    static constexpr std::string_view BUTTONFUNCTION02 = "BUTTONFUNCTION02";
    static constexpr std::string_view BUTTONFUNCTION03 = "BUTTONFUNCTION03";
    static constexpr std::string_view BUTTONPAUSE = "BUTTONPAUSE";
    static constexpr std::string_view BUTTONSTART = "BUTTONSTART";
    static constexpr std::string_view BUTTONRESTART = "BUTTONRESTART";
    static constexpr std::string_view BUTTONSCREENSHOOT = "BUTTONSCREENSHOOT";
    static constexpr std::string_view BUTTONBACK = "BUTTONBACK";
    static constexpr std::string_view BUTTONPLUS = "BUTTONPLUS";
    static constexpr std::string_view BUTTONMINUS = "BUTTONMINUS";
    static constexpr std::string_view QUADGRID16X16 = "QUADGRID16X16";
    static constexpr std::string_view SPRITE_DEBUGFNT = "SPRITE_DEBUGFNT";
    static constexpr std::string_view XMLFONT_DEBUGFNT = "XMLFONT_DEBUGFNT";
    static constexpr std::string_view kTitle = "LudoraConsole:";
    // The button bar sits at the bottom of the game area (at the top when true).
    static constexpr bool DISPLAY_DEBUG_BUTTONS_ON_TOP = false;

    enum class Panel { Text, Camera, Grid, DeviceInfo, FrameRate, Versions };

    explicit DebugConsole(unsigned enumDebugMode);
    ~DebugConsole() override;

    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // The GPU stage as the player sees it, as a PNG named by the epoch milliseconds in the
    // application storage folder. Whatever is visible is taken; the screenshot button and F8 hide
    // the console and the physics drawing meanwhile. A file that cannot be written is logged.
    static void CreateFileScreenShoot();

    // Appends a line to the text panel; a full panel starts again from its title with that line.
    void WriteLine(std::string_view text);
    // The text panel back to its title.
    void Clear();

    // The registered scene (not owned; null once disposed). Registering replaces the frame-rate
    // analyser and, with the PHYSIC bit, makes the physics drawing.
    LuScene* sceneDebuged() const;
    void setSceneDebuged(LuScene* scene);
    // What the joystick moves; not owned, null once destroyed.
    display::Tweenable* ObjectAttachedToJoystick() const;
    void setObjectAttachedToJoystick(display::Tweenable* object);
    // Not owned; used only while the scene registered when it was given lives, and dropped when
    // another scene registers.
    physics::Space* physicSpace() const;
    void setPhysicSpace(physics::Space* space);

    LuConsole::Hook function01, function02, function03;
    // One-shot targets of the back button, cleared when used.
    LuConsole::Hook functionBack;
    std::shared_ptr<LuScene> sceneBack;
    LuConsole::SceneFactory sceneBackClazz;

    DebugJoystick* joystick() const { return joystick_.get(); }
    const AnalyserFrameRate& analyser() const { return analyser_; }
    unsigned enumDebugMode() const { return debugMode_; }
    // 0 to 3: a set of panels shown; 4: only the button bar and the frame.
    unsigned displayMode() const { return displayMode_; }
    bool panelVisible(Panel panel) const;
    // The panel's text; empty for the grid.
    const std::string& panelText(Panel panel) const;

  private:
    enum ButtonId { Debug, F1, F2, F3, Pause, Start, Restart, ScreenShoot, Back, ButtonCount };

    void onAddedToStage();
    void build();
    void buildButtonBar();
    void buildCameraPanel(const std::string& font);
    void applyDisplayMode(unsigned mode);
    void onTouch(display::Event& e);
    void onButtonPressed(const display::Touch& touch);
    void pressBack();
    void onEnterFrame();
    // The scene is null once disposed.
    void moveAttachedObject(const LuScene* scene);
    void zoomWhileHeld(LuScene& scene);
    void drawPhysics(const LuScene* scene);
    void onKeyDown(std::uint32_t keyCode);
    void takeScreenShoot();
    // Lets go of a registered scene that has been disposed, with its space and its hooks, which
    // may point into it. The console stays registered: its own buttons go on acting.
    void dropDeadRegistration();
    LuScene* liveScene() const;

    unsigned debugMode_;
    unsigned displayMode_ = 4;
    AnalyserFrameRate analyser_;
    std::optional<display::Touch> lastTouch_;
    int frameCounter_ = 0;
    std::unique_ptr<physics::DisplayDebugDraw> physicsDrawing_;

    bool registered_ = false;
    LuScene* scene_ = nullptr;
    std::weak_ptr<const void> sceneLife_;
    display::Tweenable* attached_ = nullptr;
    std::weak_ptr<const void> attachedLife_;
    physics::Space* space_ = nullptr;

    std::array<std::shared_ptr<display::DisplayObject>, 6> panels_;
    std::array<std::shared_ptr<display::TextField>, 6> panelFields_;
    std::array<std::shared_ptr<display::Button>, ButtonCount> buttons_;
    std::shared_ptr<display::Button> zoomIn_, zoomOut_;
    std::shared_ptr<DebugJoystick> joystick_;
    std::shared_ptr<display::TextField> frame_;
};

}  // namespace Ludora
