/*
 * Taps, drags and key presses go to a debug console on a test stage, and the outcome is read from
 * its public state, the trace and rendered pictures. Most tests build a ConsoleStage and register
 * a scene first, because the buttons act on nothing else. The scene, back hooks, attached object
 * and physics space reach the console through static members of LuConsole, so what they point at
 * must live as long as the taps and frames that use it. Frames are stepped by hand, which makes
 * movement, zoom and averages exact numbers.
 */
#include "framework/Debug/DebugConsole.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "ConsoleFixture.h"
#include "framework/Core/LuCamera.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderToImage.h"
#include "platform/physics/Space.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Keys.h"

using namespace Ludora;
using namespace Ludora::fixtures;
using Panel = DebugConsole::Panel;

TEST(DebugConsole, StartsWithHiddenPanelsAndTheDebugButtonCyclesTheModes) {
    ConsoleStage s;
    EXPECT_EQ(s.console().displayMode(), 4u);
    // Without a registered scene no button acts, the debug button included.
    s.tap(kDebugX, kBarY);
    EXPECT_EQ(s.console().displayMode(), 4u);
    s.registeredScene();

    // Six presses walk the whole cycle of five and one step more: the first goes from the starting
    // mode 4 round to 0, and the last repeats that step after 4 has been reached again.
    const struct {
        unsigned mode;
        bool text, camera, grid, device, frameRate, versions;
    } presses[] = {
        {0, true, true, false, false, true, false},    {1, true, true, false, false, false, true},
        {2, true, true, true, false, false, false},    {3, true, true, false, true, false, false},
        {4, false, false, false, false, false, false}, {0, true, true, false, false, true, false},
    };
    for (const auto& p : presses) {
        s.tap(kDebugX, kBarY);
        SCOPED_TRACE(p.mode);
        const DebugConsole& c = s.console();
        EXPECT_EQ(c.displayMode(), p.mode);
        EXPECT_EQ(c.panelVisible(Panel::Text), p.text);
        EXPECT_EQ(c.panelVisible(Panel::Camera), p.camera);
        EXPECT_EQ(c.panelVisible(Panel::Grid), p.grid);
        EXPECT_EQ(c.panelVisible(Panel::DeviceInfo), p.device);
        EXPECT_EQ(c.panelVisible(Panel::FrameRate), p.frameRate);
        EXPECT_EQ(c.panelVisible(Panel::Versions), p.versions);
        // The mode number must be the last thing traced by a press; a message added after it would
        // break this check.
        EXPECT_EQ(s.h.trace.back(), std::to_string(p.mode));
    }
}

TEST(DebugConsole, PauseStartAndRestartButtonsDriveTheRegisteredScene) {
    ConsoleStage s;
    auto scene = s.registeredScene();
    // Restart is measured against this count, so starts that happened during registration do not
    // matter.
    const int starts = s.probe->starts;
    s.tap(kPauseX, kBarY);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::PAUSE);
    EXPECT_EQ(s.probe->pauses, 1);
    s.tap(kStartX, kBarY);
    EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::UPDATE);
    EXPECT_EQ(s.probe->resumes, 1);
    s.tap(kRestartX, kBarY);
    EXPECT_EQ(s.probe->starts, starts + 1);

    // An ended scene that stays registered is left alone.
    auto ended = std::make_shared<LuScene>();
    // This is a bare pointer: the local shared_ptr keeps the scene alive while the buttons are
    // tapped.
    LuConsole::sceneDebuged = ended.get();
    ended->End();
    for (double x : {kPauseX, kStartX, kRestartX}) s.tap(x, kBarY);
    EXPECT_EQ(ended->luSceneState(), EnumLuSceneState::END);
}

TEST(DebugConsole, BackPrefersANewSceneOfTheClassAndKeepsTheHookForTheNextPress) {
    ConsoleStage s;
    auto registered = std::make_shared<LuScene>();
    // The current scene and the registered one are different objects here, so the change seen
    // after the press is the replacement of the current scene.
    LuLudora::setScene(std::make_shared<LuScene>());
    LuConsole::sceneDebuged = registered.get();
    int made = 0, backs = 0;
    LuConsole::sceneBackClazz = [&made] {
        ++made;
        return std::make_shared<OtherScene>();
    };
    LuConsole::functionBack = [&backs] { ++backs; };

    s.tap(kBackX, kBarY);
    EXPECT_NE(dynamic_cast<OtherScene*>(LuLudora::scene()), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(backs, 0);
    // Each hook serves one press. The first press made the scene, the second calls functionBack
    // and the third finds nothing left, so after three presses both counts are 1.
    for (int press = 0; press < 2; ++press) s.tap(kBackX, kBarY);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(backs, 1);
}

TEST(DebugConsole, TheJoystickMovesTheAttachedObject) {
    // The step grows with the drag up to a limit: 30 units give the full 8 per frame and 15 give
    // 4. The last drag is about 141 units long, yet its step is still 8 in length, split into
    // about 5.66 on each axis, so a diagonal is no faster than a straight push.
    const struct {
        double dragX, dragY;  // from the joystick's centre, in game units
        double stepX, stepY;  // per frame
    } drags[] = {{30, 0, 8, 0}, {0, -15, 0, -4}, {-100, 100, -8 / std::sqrt(2.0), 8 / std::sqrt(2.0)}};
    for (const auto& d : drags) {
        // A new stage for each drag starts the camera at zero, which lets the expected position be
        // simply three steps.
        ConsoleStage s;
        auto scene = s.registeredScene();
        s.showPanels(0);
        s.h.frame();
        EXPECT_EQ(s.console().panelText(Panel::Camera), "No ObjectAttachedToJoystick");
        LuCamera& camera = *scene->camera();
        LuConsole::objectAttachedToJoystick = &camera;

        s.stage().touchBegan(1, kStickX, kStickY);
        s.stage().touchMoved(1, kStickX + d.dragX, kStickY + d.dragY);
        s.h.frames(3);
        s.stage().touchEnded(1, kStickX + d.dragX, kStickY + d.dragY);
        // Frames after the release must add nothing: the first drag ends at 3 × 8 = 24, not at 5 ×
        // 8 = 40.
        s.h.frames(2);
        EXPECT_NEAR(camera.x(), 3 * d.stepX, 1e-9);
        EXPECT_NEAR(camera.y(), 3 * d.stepY, 1e-9);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(s.console().panelText(Panel::Camera).rfind("displayObject attached:\nobjX:", 0), 0u);
        EXPECT_NE(s.console().panelText(Panel::Camera).find("\nobjZoom:1"), std::string::npos);
    }
}

TEST(DebugConsole, ZoomButtonsStepTheCameraAndAHeldDoubleTapKeepsZooming) {
    ConsoleStage s;
    auto scene = s.registeredScene();
    s.showPanels(0);
    LuCamera& camera = *scene->camera();
    s.tap(kZoomX, kZoomInY);
    EXPECT_NEAR(camera.zoom(), 1.02, 1e-9);
    // The zoom reaches the scene itself, as its scale, and not only the camera's own value.
    EXPECT_NEAR(scene->scaleX(), 1.02, 1e-9);
    s.h.frames(3);
    s.tap(kZoomX, kZoomOutY);
    s.h.frames(30);  // past the double-tap time
    // One step is 0.02, so the three taps so far give 1.02, 1.00 and now 0.98.
    s.tap(kZoomX, kZoomOutY);
    EXPECT_NEAR(camera.zoom(), 0.98, 1e-9);

    // Second press of a double tap, held for five frames.
    s.h.frames(30);
    s.tap(kZoomX, kZoomInY);
    s.stage().touchBegan(0, kZoomX, kZoomInY);
    s.h.frames(5);
    s.stage().touchEnded(0, kZoomX, kZoomInY);
    // The release ends the zooming, so these frames leave the value alone. The two presses add
    // 0.04 and the five held frames 0.10, which brings 0.98 to 1.12.
    s.h.frames(5);
    EXPECT_NEAR(camera.zoom(), 0.98 + 0.02 * 2 + 0.02 * 5, 1e-9);
}

TEST(DebugConsole, TheTextPanelKeepsItsLinesUntilFullThenStartsAgainFromItsTitle) {
    ConsoleStage s;
    const DebugConsole& c = s.console();
    EXPECT_EQ(c.panelText(Panel::Text), kEmptyPanel);
    LuConsole::Trace("first");
    LuConsole::Trace("second");
    EXPECT_EQ(c.panelText(Panel::Text), kEmptyPanel + "\nfirst\nsecond");
    LuConsole::Clear();
    EXPECT_EQ(c.panelText(Panel::Text), kEmptyPanel);

    // This string grows along with the panel. The first line that is not simply appended to it
    // marks the restart, and the limit of 60 lines ends the loop if a restart never comes.
    std::string expected = kEmptyPanel;
    int restartedAt = -1;
    for (int i = 0; i < 60 && restartedAt < 0; ++i) {
        const std::string line = "line " + std::to_string(i);
        LuConsole::Trace(line);
        if (c.panelText(Panel::Text) == expected + "\n" + line)
            expected += "\n" + line;
        else
            restartedAt = i;
    }
    // Fails both for a panel that never restarted (-1) and for one that gives up after only a few
    // lines.
    ASSERT_GT(restartedAt, 5);
    // The line that found the panel full is not lost: it becomes the first one under the title.
    EXPECT_EQ(c.panelText(Panel::Text), kEmptyPanel + "\nline " + std::to_string(restartedAt));
}

TEST(DebugConsole, TheFrameRatePanelShowsTheAveragesAndTheScene) {
    ConsoleStage s;
    physics::Space space;
    physics::Body withShape, bare;
    withShape.addShape(physics::Shape::circle(4));
    space.add(withShape);
    // The second body has no shape, so the two counters in the panel must differ: 2 bodies, 1 with
    // shapes.
    space.add(bare);
    s.registeredScene();
    LuConsole::physicSpace = &space;
    // Sixty frames fill the one-second average; a frame of 1/60 s is 0.01667, shown as 0.017.
    s.h.frames(60);
    const std::string& text = s.console().panelText(Panel::FrameRate);
    // These are the panel's literal texts, odd spellings included, so rewording a label means
    // changing it here too.
    for (const char* line : {"---- FPS Average 1sec ----\nFps: 60\nFpsCpt: 60\nDt: 0.017\nDtCpt: 0.017\n\n",
                             "\n sceneClassName: Ludora.Core::LuScene", "\n LuLudora.gameWidth: 800",
                             "\n nbBoby: 2", "\n nbBodyWithShapes: 1"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST(DebugConsole, TheScreenshotIsThePlayersPictureWithoutTheConsole) {
    ConsoleStage s;
    auto scene = s.registeredScene();
    scene->setColor(0x3366CC);
    auto quad = std::make_shared<display::Quad>(100, 100, 0xFF0000);
    quad->setPosition(300, 100);
    scene->addChild(quad);
    s.showPanels(0);
    const std::filesystem::path folder = runtime::Storage::applicationStorageDirectory();

    // The file name is the epoch time in whole milliseconds. The first value does not fit 32 bits,
    // so it also shows that the number is written in full and without an exponent.
    const struct {
        double epochMs;
        const char* file;
        bool byKey;
    } shots[] = {{1700000000123.0, "1700000000123.png", false}, {86400000.0, "86400000.png", true}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        // The lambda holds its own copy of the time, so it does not depend on the loop variable.
        runtime::Clock::setEpochSource([ms = shot.epochMs] { return ms; });
        const std::filesystem::path path = folder / shot.file;
        // A picture left by an earlier run would let the load below succeed without a new shot.
        runtime::files::remove(path);
        if (shot.byKey)
            s.key(runtime::keys::F8);
        else
            s.tap(kShotX, kBarY);

        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->w, 800);
        EXPECT_EQ(png->h, 450);
        // The quad covers 300 to 400 by 100 to 200, so this is its middle. Pixels read as
        // 0xRRGGBBAA, hence the trailing FF.
        EXPECT_EQ(display::pixelAt(png, 350, 150), 0xFF0000FFu);
        // Where the console's buttons, panels and frame are, the scene shows.
        for (auto [x, y] : {std::pair{kShotX, kBarY}, {kZoomX, kZoomInY}, {0.0, 200.0}, {700.0, 100.0}})
            EXPECT_EQ(display::pixelAt(png, static_cast<int>(x), static_cast<int>(y)), 0x3366CCFFu)
                << x << "," << y;
        SDL_FreeSurface(png);
        // The console is absent from the picture but must be showing again afterwards.
        EXPECT_TRUE(s.console().visible());
        auto named = std::find(s.h.trace.begin(), s.h.trace.end(), path.string());
        ASSERT_NE(named, s.h.trace.end());
        // The order in the trace counts: the plain path comes first and its file URL directly
        // after it.
        EXPECT_EQ(*(named + 1), "file://" + path.string());
    }

    // A file that cannot be made is reported, and the console comes back.
    runtime::Clock::setEpochSource([] { return 5.0; });
    runtime::files::remove(folder / "5.png");
    // A directory bearing the picture's name makes the write fail; the time 5.0 leads to 5.png.
    runtime::files::createDirectories(folder / "5.png");
    s.tap(kShotX, kBarY);
    EXPECT_TRUE(s.console().visible());
    EXPECT_NE(std::find(s.h.trace.begin(), s.h.trace.end(),
                        "[Warning];[Ludora.Debug::DebugConsole];Screenshot not written: " +
                            (folder / "5.png").string()),
              s.h.trace.end());
    // The epoch source is static and would outlive this test, so it is cleared for those that
    // follow.
    runtime::Clock::setEpochSource(nullptr);
}

TEST(DebugConsole, DrawsItsPanelsOverTheScene) {
    ConsoleStage s;
    auto scene = s.registeredScene();
    scene->setColor(0xFFFFFF);
    s.showPanels(2);  // the grid with the text and camera panels
    s.h.frame();
    SDL_Surface* picture = display::renderToSurface(s.stage(), 800, 450, 1, s.stage().color());
    ASSERT_NE(picture, nullptr);
    // Kept in the test's data folder for a look.
    display::savePng(picture, runtime::Storage::applicationStorageDirectory() / "console.png");
    // Shifting by 8 drops the alpha byte, leaving 0xRRGGBB to compare.
    auto rgb = [picture](int x, int y) { return display::pixelAt(picture, x, y) >> 8; };
    EXPECT_EQ(rgb(799, 300), 0x00FF00u);             // the frame round the game area
    EXPECT_EQ(rgb(kPauseX + 11, kBarY), 0xFFC933u);  // the pause button's face
    // The grid's lines every 16 units, alike in every cell, the cells' insides untouched.
    EXPECT_EQ(rgb(480, 40), rgb(704, 200));
    // Two equal pixels could both be bare background, so one must also differ from white. Both lie
    // on vertical lines (480 = 30 × 16, 704 = 44 × 16), halfway between horizontal ones.
    EXPECT_NE(rgb(480, 40), 0xFFFFFFu);
    // The centre of a cell: 488 = 30 × 16 + 8 and 56 = 3 × 16 + 8.
    EXPECT_EQ(rgb(488, 56), 0xFFFFFFu);
    SDL_FreeSurface(picture);
}

TEST(DebugConsole, WithThePhysicBitTheShapesAreDrawnOverTheGameThroughTheCamera) {
    physics::Space space;
    physics::Body body;
    body.addShape(physics::Shape::circle(20));
    body.setPosition({400, 200});
    space.add(body);
    // The modes differ in one bit (7 = 3 + 4), and `drawn` is worked out from the mode so that the
    // same checks serve both.
    for (unsigned mode : {3u, 7u}) {
        SCOPED_TRACE(mode);
        ConsoleStage s(mode);
        auto scene = s.registeredScene();
        scene->setColor(0xFFFFFF);
        LuConsole::physicSpace = &space;
        LuCamera& camera = *scene->camera();
        camera.setXY(100, 50);
        camera.setZoom(2);
        s.h.frame();
        const bool drawn = mode & EnumDebugMode::PHYSIC;
        ASSERT_EQ(s.stage().numChildren(), drawn ? 2u : 1u);
        SDL_Surface* picture = display::renderToSurface(s.stage(), 800, 450, 1, 0xFFFFFF);
        // The body at (400, 200) of the world, seen through the camera: (2 × 400 − 100, 2 × 200 − 50).
        EXPECT_EQ(display::pixelAt(picture, 700, 350) != 0xFFFFFFFFu, drawn);
        // A drawing that ignored the camera would put the circle here, at the body's world
        // position.
        EXPECT_EQ(display::pixelAt(picture, 400, 200), 0xFFFFFFFFu);
        SDL_FreeSurface(picture);
        if (drawn) {
            // The drawing sits above the scene and takes the camera's offset negated and its zoom
            // as scale. It is not touchable, so that it does not catch touches meant for the game
            // beneath.
            const display::DisplayObject& drawing = *s.stage().getChildAt(1);
            EXPECT_FALSE(drawing.touchable());
            EXPECT_EQ(drawing.x(), -100);
            EXPECT_EQ(drawing.scaleX(), 2);
        }
    }
}
