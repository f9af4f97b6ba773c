#pragma once
// The world fixture in a debug build: the framework with its debug console, key presses on the
// native stage, taps through the stage, the console's Back button, and buttons found by caption.
#include <memory>
#include <string>

#include "framework/Debug/LuConsole.h"
#include "framework/Enums/LudoraEnums.h"
#include "game/Com/Ui/ControlBase/BtCommandBase.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "platform/display/Engine.h"
#include "platform/display/TextField.h"
#include "tests/framework/ConsoleFixture.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

inline constexpr std::uint32_t kF1 = 112, kF2 = 113, kF3 = 114;

class DebugTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The same framework, now with the console a debug build makes.
        harness.reset();
        harness = std::make_unique<Harness>(
            1920, 1080, 800, 450, Ludora::EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO, true,
            60, Ludora::EnumDebugMode::LUDORA);
        harness->ready();
    }

    void key(std::uint32_t code) {
        runtime::KeyboardEvent down(runtime::events::KeyDown, code);
        harness->native.dispatchEvent(down);
        runtime::KeyboardEvent up(runtime::events::KeyUp, code);
        harness->native.dispatchEvent(up);
    }
    void tapAt(double x, double y) {
        auto& stage = Ludora::LuLudora::gpu()->stage();
        stage.touchBegan(1, x, y);
        stage.touchEnded(1, x, y);
    }
    void tap(const display::DisplayObject& object) {
        const display::Rectangle b = object.getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void consoleBack() { tapAt(Ludora::fixtures::kBackX, Ludora::fixtures::kBarY); }

    // The first command button under root whose caption reads label; null when none.
    static Vx::BtCommandBase* button(const display::DisplayObject& root, const std::string& label) {
        const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&root);
        if (!container) return nullptr;
        if (auto* bt =
                dynamic_cast<Vx::BtCommandBase*>(const_cast<display::DisplayObjectContainer*>(container)))
            for (std::size_t i = 0; i < bt->numChildren(); ++i)
                if (const auto* caption = dynamic_cast<const display::TextField*>(bt->getChildAt(i)))
                    if (caption->text() == label) return bt;
        for (std::size_t i = 0; i < container->numChildren(); ++i)
            if (Vx::BtCommandBase* found = button(*container->getChildAt(i), label)) return found;
        return nullptr;
    }
    // Taps the button of that caption under root; fails the test when there is none.
    void press(const display::DisplayObject& root, const std::string& label) {
        Vx::BtCommandBase* bt = button(root, label);
        ASSERT_NE(bt, nullptr) << label;
        tap(*bt);
    }
    // Opens the world's debug panel on a tab and taps one of its buttons.
    void pressOn(const std::string& tab, const std::string& label) {
        auto& panel = *world->ucGameSimuDbg;
        panel.setVisible(true);
        press(panel, tab);
        press(panel, label);
    }
    bool tracedPart(const std::string& part) const {
        for (const auto& l : harness->trace)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool traced(const std::string& line) const {
        for (const auto& l : harness->trace)
            if (l == line) return true;
        return false;
    }
    int tracedCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : harness->trace) n += l == line;
        return n;
    }
};

}  // namespace test
