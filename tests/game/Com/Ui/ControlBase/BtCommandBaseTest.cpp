/*
 * Plays scripted touches on a stage and checks when a ButtonTexture runs its command, how it looks
 * while held and where it comes back to. The fixture puts one button in a panel; play() feeds
 * steps to the stage's touch calls in order, and runs and panelHeard count what came of them. The
 * first table covers whole gestures, and the later tests change the surroundings: scale, events, a
 * moved parent, a layout, a scroll container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollContainer.h"

using namespace Vx;

namespace {
enum class Kind { Begin, Move, End };
// Positions are in stage coordinates. The id ties a Move or End to its Begin, so one list can hold
// the steps of two fingers at once.
struct Step {
    Kind kind;
    int id;
    double x, y;
};

// A 100 × 40 button at (200, 100) in a panel that counts the touches reaching it.
class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel = std::make_shared<display::Sprite>();
        // A touch event that bubbled up from the button would land here, which lets a test see
        // that the button keeps them.
        panel->addEventListener(display::events::Touch, [this](display::Event&) { ++panelHeard; });
        stage.addChild(panel);
        button =
            std::make_shared<ButtonTexture>([this] { ++runs; }, display::Texture::solid(100, 40, 0xFFFFFFFF));
        button->setPosition(200, 100);
        panel->addChild(button);
    }
    void play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.kind == Kind::Begin)
                stage.touchBegan(s.id, s.x, s.y);
            else if (s.kind == Kind::Move)
                stage.touchMoved(s.id, s.x, s.y);
            else
                stage.touchEnded(s.id, s.x, s.y);
        }
    }

    display::Stage stage{800, 450};
    std::shared_ptr<display::Sprite> panel;
    std::shared_ptr<ButtonTexture> button;
    int runs = 0, panelHeard = 0;
};

Step began(int id, double x, double y) {
    return {Kind::Begin, id, x, y};
}
Step moved(int id, double x, double y) {
    return {Kind::Move, id, x, y};
}
Step ended(int id, double x, double y) {
    return {Kind::End, id, x, y};
}
}  // namespace

TEST_F(ButtonTest, RunsItsCommandOnlyForATouchThatEndsInsideWithNothingMoved) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int runs;
    };
    const Case cases[] = {
        {"tap", {began(1, 250, 120), ended(1, 250, 120)}, 1},
        {"moves that stay inside", {began(1, 250, 120), moved(1, 270, 130), ended(1, 270, 130)}, 1},
        {"moved out and released outside", {began(1, 250, 120), moved(1, 400, 120), ended(1, 400, 120)}, 0},
        {"released outside without a move", {began(1, 250, 120), ended(1, 400, 120)}, 0},
        {"moved out and back in",
         {began(1, 250, 120), moved(1, 400, 120), moved(1, 250, 120), ended(1, 250, 120)},
         0},
        // The pressed button is 90 × 36 about its centre: its outer rim no longer counts as inside.
        {"released on the rim the press shrank away", {began(1, 202, 120), ended(1, 202, 120)}, 0},
        {"a second finger taps while the first rests elsewhere",
         {began(1, 600, 400), began(2, 250, 120), ended(2, 250, 120), ended(1, 600, 400)},
         1},
        {"a second finger on the pressed button is ignored",
         {began(1, 250, 120), began(2, 260, 120), ended(2, 260, 120), ended(1, 250, 120)},
         1},
        {"the first finger leaves, the second ends on it",
         {began(1, 250, 120), began(2, 260, 120), moved(1, 400, 120), ended(1, 400, 120), ended(2, 260, 120)},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button, so the counters restart here. The scale and position checks
        // at the end of the loop also make sure that the next case starts from a button at rest.
        runs = panelHeard = 0;
        play(c.steps);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(panelHeard, 0);  // touches on a button never reach its parents
        EXPECT_DOUBLE_EQ(button->scaleX(), 1);
        EXPECT_DOUBLE_EQ(button->scaleY(), 1);
        EXPECT_DOUBLE_EQ(button->x(), 200);
        EXPECT_DOUBLE_EQ(button->y(), 100);
    }
}

TEST_F(ButtonTest, APressShrinksByATenthOfScaleAndReturns) {
    struct Case {
        double scale, pressed, dx, dy;
    };
    // The offset is half of what 0.1 of scale takes off the size shown: centred at scale 1 only.
    for (const Case& c : {Case{1, 0.9, 5, 2}, Case{0.75, 0.65, 3.75, 1.5}}) {
        SCOPED_TRACE(c.scale);
        // At 0.75 the button shows 75 × 30, and a press takes it to 65 × 26. The offsets are 0.1 ×
        // 75 / 2 = 3.75 and 0.1 × 30 / 2 = 1.5, where true centring would need 5 and 2.
        button->setScale(c.scale);
        stage.touchBegan(1, 220, 110);
        EXPECT_DOUBLE_EQ(button->scaleX(), c.pressed);
        EXPECT_DOUBLE_EQ(button->scaleY(), c.pressed);
        EXPECT_DOUBLE_EQ(button->x(), 200 + c.dx);
        EXPECT_DOUBLE_EQ(button->y(), 100 + c.dy);
        stage.touchMoved(1, 500, 110);  // leaving restores at once
        EXPECT_DOUBLE_EQ(button->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(button->x(), 200);
        stage.touchEnded(1, 500, 110);
        EXPECT_DOUBLE_EQ(button->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(button->y(), 100);
    }
}

TEST_F(ButtonTest, TheCommandComesBeforeTheClickEventEveryTime) {
    std::vector<std::string> log;
    button->fnCallBack = [&] { log.emplace_back("command"); };
    button->evtOnClick = std::make_shared<display::Event>("clicked");
    button->addEventListener("clicked", [&](display::Event&) { log.emplace_back("event"); });
    // One event object serves both taps, so the second round also shows that it can be sent again.
    for (int i = 0; i < 2; ++i) play({began(1, 250, 120), ended(1, 250, 120)});
    EXPECT_EQ(log, (std::vector<std::string>{"command", "event", "command", "event"}));

    button->fnCallBack = nullptr;  // no command: the event alone
    play({began(1, 250, 120), ended(1, 250, 120)});
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(ButtonTest, AMovedContainerOrADisabledButtonDoesNotFire) {
    stage.touchBegan(1, 250, 120);
    panel->setX(3);  // the list under the button moved during the touch
    // The finger ends 3 further right, just as the panel did, so it is still 50 in from the
    // button's left edge. The tap is refused because the panel moved, not because it ended
    // outside.
    stage.touchEnded(1, 253, 120);
    EXPECT_EQ(runs, 0);
    panel->setX(0);

    button->setEnable(false);
    EXPECT_DOUBLE_EQ(button->alpha(), 0.5);
    play({began(1, 250, 120), ended(1, 250, 120)});
    EXPECT_EQ(runs, 0);
    button->setEnable(true);
    play({began(1, 250, 120), ended(1, 250, 120)});
    EXPECT_EQ(runs, 1);
}

TEST_F(ButtonTest, ReturnsToWhereALayoutPutIt) {
    auto layout = std::make_shared<ui::VerticalLayout>();
    auto group = std::make_shared<ui::LayoutGroup>(layout);
    group->addChild(std::make_shared<display::Quad>(10, 30));
    group->addChild(button);  // placed through the display object, not the button's own setters
    stage.addChild(group);
    // The group must have placed the button below the 30 high quad by now, or the tap at (50, 50)
    // would prove nothing about returning there.
    ASSERT_DOUBLE_EQ(button->y(), 30);
    play({began(1, 50, 50), ended(1, 50, 50)});
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(button->x(), 0);
    EXPECT_DOUBLE_EQ(button->y(), 30);
}

TEST_F(ButtonTest, ADragInAScrollContainerCancelsTheTap) {
    auto scroll = std::make_shared<ui::ScrollContainer>(300, 100);
    scroll->addItem(button);
    // The button and five quads make 6 × 40 = 240 in a view of 100, so there is something to
    // scroll.
    for (int i = 0; i < 5; ++i) scroll->addItem(std::make_shared<display::Quad>(300, 40));
    stage.addChild(scroll);
    stage.touchBegan(1, 50, 20);
    // Six moves of 5, one frame apart, take the finger from 20 to -10, a drag of 30.
    for (double y = 15; y >= -10; y -= 5) {
        stage.advanceTime(1.0 / 60);
        stage.touchMoved(1, 50, y);
    }
    EXPECT_GT(scroll->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);  // the claimed touch let go of the press
    stage.touchEnded(1, 50, -10);
    // Back under the finger's start, the tap still does not count.
    scroll->setVerticalScrollPosition(0);
    EXPECT_EQ(runs, 0);
    // A fresh tap at the same point does run the command, so the cancelled drag left the button
    // usable and the 0 above was not just a miss.
    play({began(1, 50, 20), ended(1, 50, 20)});
    EXPECT_EQ(runs, 1);
}
