/*
 * Feeds key events to the native stage and checks the movement codes that come out as signals: 1
 * for left, 2 for right, 0 for neither. The controller listens on the stage and sends through the
 * emitter, where a recorder collects the codes in order. Double-press detection is tested apart
 * from it, on a clock the test drives by hand.
 */
#include "game/Gll/UserController/KeyBoardController.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "framework/Core/LuLudora.h"
#include "game/Gll/UserController/UControllerUtil.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Keys.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

using runtime::keys::Left;
using runtime::keys::Right;
constexpr std::uint32_t kLetterA = 65;

// The cast throws if the payload is not exactly an `int`, so a change of the signal's data type
// shows up as a failure here.
struct Recorder : Ludora::ISignalReceiver {
    std::vector<int> codes;
    void ReceiveSignal(Ludora::Signal& s) override {
        if (s.signalType == "ActionPadType") codes.push_back(std::any_cast<int>(s.signaldata));
    }
};

// A key event on the native stage: down (true) or up (false).
struct Key {
    bool down;
    std::uint32_t code;
};

class KeyBoardControllerTest : public test::GameplayTest {
  protected:
    void SetUp() override {
        test::GameplayTest::SetUp();
        recorder = std::make_shared<Recorder>();
        emitter.AddISignalReceiver(recorder, "ActionPadType");
        controller = Vx::KeyBoardController::Create(emitter);
    }
    // The result holds everything recorded since the last clear, not just the codes of this call.
    std::vector<int> play(std::initializer_list<Key> keys) {
        for (const Key& k : keys) {
            runtime::KeyboardEvent e(k.down ? runtime::events::KeyDown : runtime::events::KeyUp, k.code);
            Ludora::LuLudora::flashStage()->dispatchEvent(e);
        }
        return recorder->codes;
    }

    // Declared before the controller, so it is destroyed after it.
    Ludora::SignalEmiter emitter;
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<Vx::KeyBoardController> controller;
};

// In these cases a release always sends a code, even for a letter or an arrow that was not held:
// the arrow still down, the later one if both are, or 0. Repeats of a held arrow are silent,
// except that the first one after another key's release sends again, as in 1, 2, 2, 2, 0.
TEST_F(KeyBoardControllerTest, ArrowsTurnAndAReleaseFliesOnTheArrowStillHeld) {
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        std::vector<int> sent;
    } cases[] = {
        {"left held with repeats, then released",
         {{true, Left}, {true, Left}, {true, Left}, {false, Left}},
         {1, 0}},
        {"rolling from left to right", {{true, Left}, {true, Right}, {false, Left}}, {1, 2, 2}},
        {"rolling from right to left", {{true, Right}, {true, Left}, {false, Right}}, {2, 1, 1}},
        {"left, right over it, right released, left repeats",
         {{true, Left}, {true, Right}, {false, Right}, {true, Left}},
         {1, 2, 1, 1}},
        {"both arrows held, both released",
         {{true, Left}, {true, Right}, {false, Right}, {false, Left}},
         {1, 2, 1, 0}},
        {"right repeats after left was let go",
         {{true, Left}, {true, Right}, {false, Left}, {true, Right}, {true, Right}, {false, Right}},
         {1, 2, 2, 2, 0}},
        {"a letter over a held left", {{true, Left}, {true, kLetterA}, {false, kLetterA}}, {1, 1}},
        {"a letter over both arrows",
         {{true, Left}, {true, Right}, {true, kLetterA}, {false, kLetterA}},
         {1, 2, 2}},
        {"a letter alone", {{true, kLetterA}, {false, kLetterA}}, {0}},
        {"an arrow released that was not held", {{true, Left}, {false, Right}}, {1, 1}},
        {"left, release, left again", {{true, Left}, {false, Left}, {true, Left}}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        // A new controller starts with no key held, so cases that end with an arrow down do not
        // leak into the next one.
        controller = Vx::KeyBoardController::Create(emitter);
        recorder->codes.clear();
        EXPECT_EQ(play(c.keys), c.sent) << c.what;
    }
}

// The recorder stays registered, so an empty list means the controller itself no longer reacts to
// the stage.
TEST_F(KeyBoardControllerTest, ItsListenersGoWithIt) {
    controller.reset();
    EXPECT_TRUE(play({{true, Left}, {false, Left}}).empty());
}

// The window lies between the two gaps tried: 249 ms counts as double, 300 ms does not. The fifth
// step is only 100 ms after the fourth but on another key, so it is a first press.
TEST_F(KeyBoardControllerTest, DoublePressIsTheSameKeyWithinTheWindow) {
    double now = 1.7e12;
    runtime::Clock::setEpochSource([&] { return now; });
    struct Step {
        double advanceMs;
        std::uint32_t code;
        bool isDouble;
    };
    const Step sequence[] = {{0, Left, false},   {100, Left, true},   {300, Left, false},
                             {300, Left, false}, {100, Right, false}, {249, Right, true}};
    Vx::UControllerUtil util;
    for (const Step& s : sequence) {
        now += s.advanceMs;
        EXPECT_EQ(util.IsDoublePress(s.code), s.isDouble) << s.advanceMs;
    }
    // The source captures the local `now` by reference and must be removed before the test
    // returns, or the clock would read a dead variable.
    runtime::Clock::setEpochSource(nullptr);
}

}  // namespace
