// Steering by touch: the two zones and their buttons, what each sequence of fingers sends, the
// keyboard sharing the plane's action, and slow motion letting the zones' touches through.
#include <gtest/gtest.h>

#include "platform/runtime/Keys.h"
#include "tests/game/Com/Ui/Uc/InGame/HudFixture.h"

namespace {

using display::Point;

enum class Phase { Down, Move, Up };
// One touch event of a sequence. The finger number tells simultaneous touches apart, so a later
// Move or Up must repeat the number of its Down.
struct Step {
    int finger;
    Phase phase;
    double x, y;
};
// Points on the 800 × 450 screen; the buttons are reached through their middles.
constexpr double kTop = 100;
// Markers put in x in place of a coordinate; y is then ignored. They are negative, so they cannot
// be mistaken for a point on the screen, and they are compared exactly because they are passed
// through unchanged.
constexpr double LeftButton = -1, RightButton = -2;

class UcTouchPadTest : public test::HudTest {
  protected:
    // The markers are turned into points when a step is played, not when a table is written: the
    // first test fills its table before the HUD is shown, when there is no button to measure yet.
    Point at(double x, double y) {
        if (x == LeftButton) return middleOf(*pad().btLeft());
        if (x == RightButton) return middleOf(*pad().btRight());
        return {x, y};
    }
    void play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            const Point p = at(s.x, s.y);
            if (s.phase == Phase::Down) down(s.finger, p.x, p.y);
            if (s.phase == Phase::Move) move(s.finger, p.x, p.y);
            if (s.phase == Phase::Up) up(s.finger, p.x, p.y);
        }
    }
};

TEST_F(UcTouchPadTest, EachSequenceOfFingersSendsItsValues) {
    // In sent, 1 is left, 2 is right and 0 is straight on, in the order they reach the plane.
    // Lifting a finger sends the other side again if that one is still held: left, right, left up,
    // right up gives 1, 2, 2, 0. The edge cases put the zones' borders at x = 360 and x = 440:
    // 359.5 is left, 360.5 and 439.5 are the middle, 440.5 is right.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> sent;
        bool leftHeld, rightHeld;
    } cases[] = {
        {"a tap on the left zone",
         {{1, Phase::Down, 100, kTop}, {1, Phase::Up, 100, kTop}},
         {1, 0},
         false,
         false},
        {"a tap on the right zone",
         {{1, Phase::Down, 700, kTop}, {1, Phase::Up, 700, kTop}},
         {2, 0},
         false,
         false},
        {"the left zone's inner edge",
         {{1, Phase::Down, 359.5, 440}, {1, Phase::Up, 359.5, 440}},
         {1, 0},
         false,
         false},
        {"the right zone's inner edge",
         {{1, Phase::Down, 440.5, 5}, {1, Phase::Up, 440.5, 5}},
         {2, 0},
         false,
         false},
        {"the middle", {{1, Phase::Down, 400, kTop}, {1, Phase::Up, 400, kTop}}, {}, false, false},
        {"the middle's left edge",
         {{1, Phase::Down, 360.5, kTop}, {1, Phase::Up, 360.5, kTop}},
         {},
         false,
         false},
        {"the middle's right edge",
         {{1, Phase::Down, 439.5, 400}, {1, Phase::Up, 439.5, 400}},
         {},
         false,
         false},
        {"the left button",
         {{1, Phase::Down, LeftButton, 0}, {1, Phase::Up, LeftButton, 0}},
         {1, 0},
         false,
         false},
        {"the right button",
         {{1, Phase::Down, RightButton, 0}, {1, Phase::Up, RightButton, 0}},
         {2, 0},
         false,
         false},
        {"a held side, moving and resting, sends only its press",
         {{1, Phase::Down, 100, kTop}, {1, Phase::Move, 120, 300}, {1, Phase::Move, 121, 301}},
         {1},
         true,
         false},
        {"left, right, left up, right up",
         {{1, Phase::Down, 100, kTop},
          {2, Phase::Down, 700, kTop},
          {1, Phase::Up, 100, kTop},
          {2, Phase::Up, 700, kTop}},
         {1, 2, 2, 0},
         false,
         false},
        {"left, right, right up, left up",
         {{1, Phase::Down, 100, kTop},
          {2, Phase::Down, 700, kTop},
          {2, Phase::Up, 700, kTop},
          {1, Phase::Up, 100, kTop}},
         {1, 2, 1, 0},
         false,
         false},
        {"a finger sliding from left to right stays with the left side",
         {{1, Phase::Down, 100, kTop}, {1, Phase::Move, 400, kTop}, {1, Phase::Move, 700, kTop}},
         {1},
         true,
         false},
        {"... and its end releases the left side",
         {{1, Phase::Down, 100, kTop}, {1, Phase::Move, 700, kTop}, {1, Phase::Up, 700, kTop}},
         {1, 0},
         false,
         false},
        {"a finger on the middle slid onto a zone is nobody's",
         {{1, Phase::Down, 400, kTop}, {1, Phase::Move, 100, kTop}, {1, Phase::Up, 100, kTop}},
         {},
         false,
         false},
        {"two fingers on one side: lifting either lets go of the side",
         {{1, Phase::Down, LeftButton, 0}, {2, Phase::Down, 200, kTop}, {2, Phase::Up, 200, kTop}},
         {1, 1, 0},
         false,
         false},
        {"... and lifting the other sends straight on again",
         {{1, Phase::Down, LeftButton, 0},
          {2, Phase::Down, 200, kTop},
          {2, Phase::Up, 200, kTop},
          {1, Phase::Up, LeftButton, 0}},
         {1, 1, 0, 0},
         false,
         false},
        {"a second finger on the held side while the other side is held",
         {{1, Phase::Down, 700, kTop},
          {2, Phase::Down, 100, kTop},
          {3, Phase::Down, LeftButton, 0},
          {3, Phase::Up, LeftButton, 0}},
         {2, 1, 1, 2},
         false,
         true},
    };
    // One HUD serves all the cases, so each round has to leave the pad as it found it.
    shownHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.steps);
        // Read before the touches are cancelled, so that the list holds what the steps themselves
        // sent.
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(pad().leftIsPressed, c.leftHeld);
        EXPECT_EQ(pad().rightIsPressed, c.rightHeld);
        // Some cases end with fingers still down. Their touches are cancelled, both flags are
        // cleared by hand, and the last call to sent() throws away whatever the cancelling sent,
        // which would otherwise stand at the head of the next case's list.
        stage().cancelTouches();
        pad().leftIsPressed = pad().rightIsPressed = false;
        sent();
    }
}

TEST_F(UcTouchPadTest, ThePadKeepsTheTouchesItTakesAndLetsTheMiddleThrough) {
    shownHud();
    struct Case {
        double x, y;
        int beneath;
    } cases[] = {{100, kTop, 0}, {700, 400, 0}, {LeftButton, 0, 0}, {RightButton, 0, 0}, {400, kTop, 2}};
    for (const Case& c : cases) {
        touchesBeneath = 0;
        const Point p = at(c.x, c.y);
        tap(p.x, p.y);
        EXPECT_EQ(touchesBeneath, c.beneath) << p.x << ", " << p.y;
    }
}

TEST_F(UcTouchPadTest, TheButtonsStandAtTheBottomCornersAndShowTheirPress) {
    shownHud();
    // H 450: the bottom edges 3H/16 = 84.375 above the screen's bottom, the outer edges 36 in.
    const display::Rectangle left = pad().btLeft()->getBounds(&stage());
    const display::Rectangle right = pad().btRight()->getBounds(&stage());
    EXPECT_DOUBLE_EQ(left.x, 36);
    EXPECT_DOUBLE_EQ(left.bottom(), 450 - 84.375);
    EXPECT_DOUBLE_EQ(right.right(), 800 - 36);
    EXPECT_DOUBLE_EQ(right.bottom(), 450 - 84.375);
    // The right button is the left one mirrored by a negative scaleX. Its bounds still have a
    // positive width, so both sizes can be compared directly.
    EXPECT_DOUBLE_EQ(right.width, left.width);
    EXPECT_DOUBLE_EQ(pad().btRight()->scaleX(), -0.75);
    EXPECT_DOUBLE_EQ(pad().btLeft()->scaleX(), 0.75);
    const Point p = middleOf(*pad().btRight());
    down(1, p.x, p.y);
    EXPECT_TRUE(pad().btRight()->isDown());
    up(1, p.x, p.y);
    EXPECT_FALSE(pad().btRight()->isDown());
}

TEST_F(UcTouchPadTest, DuringSlowMotionTheZonesLetTouchesThroughAndTheButtonsStillSteer) {
    shownHud();
    world->SetAnimSlowMow();
    struct Case {
        double x, y;
        std::vector<int> sent;
        // While time is slowed, a tap on a zone sends nothing and reaches what lies beneath,
        // whereas a tap on a button still sends its side and then 0, and goes no further.
        int beneath;
    } slow[] = {
        {100, kTop, {}, 2}, {700, kTop, {}, 2}, {LeftButton, 0, {1, 0}, 0}, {RightButton, 0, {2, 0}, 0}};
    for (const Case& c : slow) {
        touchesBeneath = 0;
        const Point p = at(c.x, c.y);
        tap(p.x, p.y);
        EXPECT_EQ(sent(), c.sent) << p.x;
        EXPECT_EQ(touchesBeneath, c.beneath) << p.x;
    }
    world->RemoveAnimSlowMow();
    touchesBeneath = 0;
    tap(100, kTop);
    EXPECT_EQ(sent(), (std::vector<int>{1, 0}));
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(UcTouchPadTest, TheKeysAndThePadDriveTheSamePlaneActionAndTheLastSignalWins) {
    shownHud();
    const auto& plane = *world->_plane;
    // Sends the key straight to the stage, where it drives the same plane action as the pad.
    // Neither input knows what the other holds: each signal simply overwrites the action.
    auto key = [](const char* type, std::uint32_t code) {
        runtime::KeyboardEvent e(type, code);
        Ludora::LuLudora::flashStage()->dispatchEvent(e);
    };
    down(1, 100, kTop);
    EXPECT_EQ(plane.actionType(), 1);
    key(runtime::events::KeyDown, runtime::keys::Right);
    EXPECT_EQ(plane.actionType(), 2);
    key(runtime::events::KeyUp, runtime::keys::Right);
    EXPECT_EQ(plane.actionType(), 0);  // although a finger still holds the left side
    move(1, 110, kTop);
    EXPECT_EQ(plane.actionType(), 0);  // only a new press steers again
    const Point button = middleOf(*pad().btLeft());
    // A second finger on a side that is already held sends that side again, and this is what
    // brings back the steering that the key's release had stopped.
    down(2, button.x, button.y);
    EXPECT_EQ(plane.actionType(), 1);
    // Finger 2 is still on the button, yet lifting finger 1 lets go of the whole side, as in the
    // two-finger cases of the sequence table.
    up(1, 110, kTop);
    EXPECT_EQ(plane.actionType(), 0);
}

TEST_F(UcTouchPadTest, ThePadTakesNoTouchUntilTheHudHasFadedInNorWhileItIsHidden) {
    Vx::UcInGame& hud = enterHud();
    tap(100, kTop);
    // The fade takes 18 frames. This stops one frame short of its end, so the next frame is
    // exactly the one that opens the pad to touches.
    frames(17);
    tap(700, kTop);
    EXPECT_EQ(sent(), std::vector<int>{});  // still fading in
    frames(1);
    tap(700, kTop);
    EXPECT_EQ(sent(), (std::vector<int>{2, 0}));
    struct Case {
        const char* name;
        // Plain function pointers: the lambdas capture nothing, so the HUD and the world are
        // handed to them as arguments.
        void (*hide)(Vx::UcInGame&, test::HudWorld&);
        void (*show)(Vx::UcInGame&, test::HudWorld&);
    } cases[] = {
        {"the game-over screen shows", [](Vx::UcInGame& h, test::HudWorld&) { h.ucTouchPadNotVisible(); },
         [](Vx::UcInGame& h, test::HudWorld&) { h.ucTouchPadVisible(); }},
        {"a panel of the group is up",
         [](Vx::UcInGame&, test::HudWorld& w) { w.luUcaManagerOneOfAllVisible.doApparition(*w.ucShop); },
         [](Vx::UcInGame&, test::HudWorld& w) { w.luUcaManagerOneOfAllVisible.doDisparition(*w.ucShop); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide(hud, *hudWorld);
        tap(100, kTop);
        EXPECT_EQ(sent(), std::vector<int>{});
        c.show(hud, *hudWorld);
        // Longer than the 18-frame fade, so the tap below would count even if the HUD came back
        // with a fade.
        frames(20);
        tap(100, kTop);
        EXPECT_EQ(sent(), (std::vector<int>{1, 0}));
    }
}

}  // namespace
