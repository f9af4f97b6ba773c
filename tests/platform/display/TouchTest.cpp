/*
 * Drives a Stage with made-up touches and checks which display objects hear of them and in what
 * phase. The fixture builds a fresh 800 by 450 stage holding one panel with two 100 by 100 quads.
 * Touches go in through touchBegan, touchMoved and touchEnded, and listeners write what they hear
 * into log or a local counter. The hit test case asks the stage directly, without sending a touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

using namespace display;

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = std::make_shared<Stage>(800, 450);
        panel = std::make_shared<Sprite>();
        left = std::make_shared<Quad>(100, 100);
        right = std::make_shared<Quad>(100, 100);
        // Leaves a gap from x = 100 to 200, so x = 50 can hit just the left quad and x = 210 or
        // 250 just the right one.
        right->setX(200);
        panel->addChild(left);
        panel->addChild(right);
        stage->addChild(panel);
    }
    // Records every touch event an object hears: phase of the touch on it, and its id.
    void record(DisplayObject* o, const std::string& name) {
        // The raw pointer is captured on purpose of ownership: a shared_ptr to the object, held by
        // its own listener, would keep the object alive for good.
        o->addEventListener(events::Touch, [this, o, name](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            for (Touch* t : te.getTouches(o)) {
                // The phase is used as an index into this table, so the names must stay in the
                // numeric order of TouchPhase.
                static const char* phases[] = {"began", "moved", "stationary", "ended"};
                log.push_back(name + ":" + std::to_string(t->id) + ":" + phases[static_cast<int>(t->phase)]);
            }
        });
    }
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> panel;
    std::shared_ptr<Quad> left, right;
    std::vector<std::string> log;
};

TEST_F(TouchTest, ATouchStaysWithTheObjectItBeganOn) {
    record(left.get(), "left");
    record(right.get(), "right");
    stage->touchBegan(0, 50, 50);
    stage->touchMoved(0, 250, 50);  // now over `right`
    stage->touchEnded(0, 250, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"left:0:began", "left:0:moved", "left:0:ended"}));
    EXPECT_TRUE(stage->touches().empty());
}

TEST_F(TouchTest, SeveralFingersAtOnceWithStationaryPhases) {
    record(left.get(), "left");
    record(right.get(), "right");
    stage->touchBegan(1, 10, 10);
    // With two fingers down, one call reports both: the finger it does not name is logged as
    // stationary. One entry from the first call and two from each of the next three make the seven
    // expected.
    stage->touchBegan(2, 210, 10);
    stage->touchMoved(2, 220, 10);
    stage->touchEnded(1, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"left:1:began", "left:1:stationary", "right:2:began",
                                             "left:1:stationary", "right:2:moved", "left:1:ended",
                                             "right:2:stationary"}));
}

TEST_F(TouchTest, BubblesToParentsOnceAndStopPropagationKeepsItFromThem) {
    int panelHeard = 0;
    panel->addEventListener(events::Touch, [&](Event&) { ++panelHeard; });
    stage->touchBegan(1, 10, 10);
    stage->touchBegan(2, 210, 10);  // two targets under one parent: the parent hears each change once
    EXPECT_EQ(panelHeard, 2);
    // Both fingers are lifted before the stopping listener is added. A finger still resting on the
    // left quad would be reported as stationary and reach the panel through that quad.
    stage->touchEnded(1, 10, 10);
    stage->touchEnded(2, 210, 10);
    panelHeard = 0;
    right->addEventListener(events::Touch, [](Event& e) { e.stopPropagation(); });
    stage->touchBegan(3, 210, 10);
    EXPECT_EQ(panelHeard, 0);
}

TEST_F(TouchTest, CaptureListenersHearTouchesAChildStops) {
    int captured = 0;
    right->addEventListener(events::Touch, [](Event& e) { e.stopPropagation(); });
    // Capture runs from the parents down, before the event reaches the right quad, so the stop
    // there comes too late to hide it. One began and one moved make two.
    panel->addCaptureListener(events::Touch, [&](Event&) { ++captured; });
    stage->touchBegan(0, 210, 10);
    stage->touchMoved(0, 215, 10);
    EXPECT_EQ(captured, 2);
}

TEST_F(TouchTest, HiddenOrUntouchableObjectsAreSkippedAndEmptySpaceHitsTheStage) {
    right->setTouchable(false);
    EXPECT_EQ(stage->hitTest({210, 10}), stage.get());
    left->setVisible(false);
    EXPECT_EQ(stage->hitTest({10, 10}), stage.get());
    panel->setTouchable(true);
    right->setTouchable(true);
    EXPECT_EQ(stage->hitTest({210, 10}), right.get());
    // x = 900 lies beyond the stage's width of 800, so even the stage is no answer.
    EXPECT_EQ(stage->hitTest({900, 10}), nullptr);
}

TEST_F(TouchTest, QuickSecondTapNearTheFirstCountsTwo) {
    int lastTapCount = 0;
    left->addEventListener(events::Touch, [&](Event& e) {
        // The getTouch filter ignores the ended events, so lastTapCount keeps the value from the
        // latest touch that began.
        if (Touch* t = static_cast<TouchEvent&>(e).getTouch(left.get(), TouchPhase::Began)) lastTapCount = t->tapCount;
    });
    stage->touchBegan(0, 10, 10);
    stage->touchEnded(0, 10, 10);
    stage->advanceTime(0.1);
    stage->touchBegan(0, 12, 11);
    EXPECT_EQ(lastTapCount, 2);
    stage->touchEnded(0, 12, 11);
    // The position is unchanged this time; the one second pause alone brings the count back to 1.
    stage->advanceTime(1.0);
    stage->touchBegan(0, 12, 11);
    EXPECT_EQ(lastTapCount, 1);
}
