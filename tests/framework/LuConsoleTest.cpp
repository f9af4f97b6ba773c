/*
 * Drives the debug console through its static facade, with simulated taps and key presses on a
 * test stage. Scenes, spaces, joystick objects and hooks are registered in static fields, and the
 * tests then look at what the console kept, called or changed. The order of registration matters,
 * because registering a scene or disposing the registered one drops other registrations. The debug
 * mode and the device identity decide whether there is a console and whether it hears keys.
 */
#include "framework/Debug/LuConsole.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ConsoleFixture.h"
#include "framework/Core/LuBackstage.h"
#include "framework/Core/LuCamera.h"
#include "platform/physics/Space.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Keys.h"

using namespace Ludora;
using namespace Ludora::fixtures;
using Panel = DebugConsole::Panel;

// Bit 2 of the mode decides: 2, 3 and 7 contain it, while 0, 1, 4 and 5 do not. Without a console
// the assignments are accepted but read back as null, and the mode reads as 0.
TEST(LuConsoleFacade, OnlyTheLudoraBitBuildsAConsoleAndWithoutOneNothingIsKept) {
    const struct {
        unsigned mode;
        bool console;
    } cases[] = {{0, false}, {1, false}, {4, false}, {5, false}, {2, true}, {3, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        physics::Space space;
        ConsoleStage s(c.mode);
        auto scene = std::make_shared<LuScene>();
        LuLudora::setScene(scene);
        int calls = 0;
        LuConsole::sceneDebuged = scene.get();
        LuConsole::objectAttachedToJoystick = scene->camera().get();
        LuConsole::physicSpace = &space;
        LuConsole::function01 = [&calls] { ++calls; };
        LuConsole::Trace("hello");
        // With a console this press must reach function01 exactly once; without one the hook stays
        // uncalled.
        s.key(runtime::keys::F1);

        // The framework asks for a console whenever the mode is not 0.
        if (c.mode != 0) {
            EXPECT_EQ(LuConsole::RequestedMode(), c.mode);
        }
        EXPECT_EQ(LuConsole::debugConsole() != nullptr, c.console);
        EXPECT_EQ(LuConsole::enumDebugMode(), c.console ? c.mode : 0u);
        EXPECT_EQ(LuConsole::sceneDebuged.get(), c.console ? scene.get() : nullptr);
        EXPECT_EQ(LuConsole::objectAttachedToJoystick.get(), c.console ? scene->camera().get() : nullptr);
        EXPECT_EQ(LuConsole::physicSpace.get(), c.console ? &space : nullptr);
        EXPECT_EQ(calls, c.console ? 1 : 0);
        // The trace line is written in both cases, so tracing does not depend on the console.
        EXPECT_NE(std::find(s.h.trace.begin(), s.h.trace.end(), "[Ludora] hello"), s.h.trace.end());
        // The console lives on the backstage, over the scene.
        if (c.console) {
            s.h.frame();
            // The last child is drawn on top. The frame before this lets the console take that
            // place before the order is read.
            LuBackstage& backstage = *LuLudora::backstage();
            EXPECT_EQ(backstage.getChildAt(backstage.numChildren() - 1), LuConsole::debugConsole());
        }
    }
}

TEST(LuConsole, FunctionButtonsAndKeysCallTheRegisteredHooks) {
    ConsoleStage s;
    s.registeredScene();
    int calls[3] = {};
    // Both slots first get the same callable, then the second is replaced. The counts below show
    // that replacing one leaves the other alone.
    LuConsole::function01 = LuConsole::function02 = [&calls] { ++calls[0]; };
    LuConsole::function02 = [&calls] { ++calls[1]; };
    LuConsole::function03 = [&calls] { ++calls[2]; };
    const struct {
        double buttonX;
        std::uint32_t key;
    } hooks[] = {{kF1X, runtime::keys::F1}, {kF2X, runtime::keys::F2}, {kF3X, runtime::keys::F3}};
    for (int i = 0; i < 3; ++i) {
        s.tap(hooks[i].buttonX, kBarY);
        s.key(hooks[i].key);
        // One tap and one key press make two calls. A hook wired to the wrong button or key would
        // leave a different count.
        EXPECT_EQ(calls[i], 2) << "hook " << i + 1;
    }
    // An unset hook does nothing.
    LuConsole::function01 = nullptr;
    s.tap(kF1X, kBarY);
    s.key(runtime::keys::F1);
    EXPECT_EQ(calls[0], 2);
}

// Two scenes are in play: one is current, the other is merely registered with the console. The
// keys must move the current one, and the registered one must stay in NONE.
TEST(LuConsole, DesktopKeysActOnTheCurrentSceneWhateverIsRegistered) {
    ConsoleStage s;
    auto current = std::make_shared<LuScene>();
    LuLudora::setScene(current);
    auto probe = std::make_shared<Probe>();
    current->addISceneManagable(probe);
    auto registered = std::make_shared<LuScene>();
    LuConsole::sceneDebuged = registered.get();

    // F4 leaves a running scene in UPDATE. F5 then pauses it, F6 resumes it and F7 starts its
    // managed objects, which the probe counts.
    s.key(runtime::keys::F4);
    EXPECT_EQ(current->luSceneState(), EnumLuSceneState::UPDATE);
    s.key(runtime::keys::F5);
    EXPECT_EQ(current->luSceneState(), EnumLuSceneState::PAUSE);
    s.key(runtime::keys::F6);
    EXPECT_EQ(current->luSceneState(), EnumLuSceneState::UPDATE);
    s.key(runtime::keys::F7);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(registered->luSceneState(), EnumLuSceneState::NONE);
}

TEST(LuConsole, OnAPhoneNoKeyIsListenedTo) {
    // The identity is replaced before the stage is built, so the console is created as on a phone.
    // The inner block destroys the stage before the override is cleared.
    runtime::Device::overrideIdentity("AND 33,0,0,0", "Mobile");
    {
        ConsoleStage s;
        auto scene = s.registeredScene();
        int calls = 0;
        LuConsole::function01 = [&calls] { ++calls; };
        s.key(runtime::keys::F1);
        s.key(runtime::keys::F5);
        EXPECT_EQ(calls, 0);
        // F5 would have paused the scene on a desktop.
        EXPECT_EQ(scene->luSceneState(), EnumLuSceneState::UPDATE);
    }
    runtime::Device::clearOverride();
}

// Follows one registration through its whole life: replaced by another scene, set again, then
// ended by a scene change. The facade must not go on handing out pointers to objects of a scene
// that is gone.
TEST(LuConsole, ARegistrationEndsWithItsSceneAndASpaceWithTheNextRegistration) {
    ConsoleStage s;
    physics::Space space;
    auto first = s.registeredScene();
    LuConsole::physicSpace = &space;
    LuConsole::objectAttachedToJoystick = first->camera().get();
    auto other = std::make_shared<LuScene>();
    // Registering another scene clears the space, which belonged to the previous registration.
    // That is why the space is set again once the first scene is back.
    LuConsole::sceneDebuged = other.get();
    EXPECT_EQ(LuConsole::physicSpace.get(), nullptr);
    LuConsole::sceneDebuged = first.get();
    LuConsole::physicSpace = &space;
    int calls = 0;
    LuConsole::function01 = [&calls] { ++calls; };

    // The change disposes the registered scene: its hooks may point into it.
    LuLudora::setScene(std::make_shared<LuScene>());
    // Gives up the test's own reference, so from here on the key press and the frame run without
    // the test keeping the old scene alive.
    first.reset();
    s.key(runtime::keys::F1);
    s.h.frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(LuConsole::sceneDebuged.get(), nullptr);
    EXPECT_EQ(LuConsole::physicSpace.get(), nullptr);
    EXPECT_EQ(LuConsole::objectAttachedToJoystick.get(), nullptr);
    EXPECT_EQ(s.console().panelText(Panel::Camera), "No ObjectAttachedToJoystick");
    // The console's own buttons go on working.
    s.tap(kDebugX, kBarY);
    EXPECT_EQ(s.console().displayMode(), 0u);

    // A scene that sets its hooks before it registers keeps them, though the scene registered
    // before it is gone.
    LuConsole::sceneDebuged = LuLudora::scene();
    auto next = std::make_shared<LuScene>();
    LuLudora::setScene(next);
    LuConsole::function01 = [&calls] { ++calls; };
    // The hook was set one line earlier, while the scene registered before was already replaced.
    // Clearing hooks on this registration would lose it and leave the count at 0.
    LuConsole::sceneDebuged = next.get();
    s.key(runtime::keys::F1);
    EXPECT_EQ(calls, 1);
}
