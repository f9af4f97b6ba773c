/*
 * These tests drive a ScrollContainer through a headless stage with touches, wheel events and
 * stepped frames, then read its scroll position. A touch on an item can end as a tap on a button
 * or be claimed by the container as a drag, and much of the code checks which of the two happens.
 * After a release the container moves on by itself, so a test has to run frames before it looks at
 * the resting place. The position grows as the items move up, and the content's y is its negative.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/ScrollContainer.h"

using namespace ui;
using display::Quad;

namespace {
// A 200 × 100 view at (100, 50) on ten items 40 high (400 in all, so it scrolls by up to 300);
// the second item holds a button covering it, at stage y 90 to 130.
class ScrollTest : public ::testing::Test {
  protected:
    // Even items are blue and odd ones red, so a pixel tells which item is showing. The green
    // button hides the red of the second item.
    void SetUp() override {
        scroll = std::make_shared<ScrollContainer>(200, 100);
        scroll->setPosition(100, 50);
        for (int i = 0; i < 10; ++i) {
            auto item = std::make_shared<display::Sprite>();
            item->addChild(std::make_shared<Quad>(180, 40, i % 2 ? 0xFF0000 : 0x0000FF));
            if (i == 1) {
                button = std::make_shared<display::Button>(display::Texture::solid(180, 40, 0xFF00FF00));
                button->addEventListener(display::events::Triggered, [this](display::Event&) { ++taps; });
                item->addChild(button);
            }
            scroll->addItem(item);
        }
        h.stage().addChild(scroll);
    }
    // Returns null when the stage has no touch with this id. The pointer leads into the stage's
    // own list, so use it at once and don't keep it past the next touch call.
    display::Touch* touch(int id) {
        for (auto& t : h.stage().touches())
            if (t.id == id) return const_cast<display::Touch*>(&t);
        return nullptr;
    }

    int taps = 0;
    // Its drag leaves the finger down, so a test has to end the touch itself. Frames last 1/60 s,
    // so 30 of them make half a second.
    uitest::Headless h;
    std::shared_ptr<ScrollContainer> scroll;
    std::shared_ptr<display::Button> button;
};
}  // namespace

TEST_F(ScrollTest, ADragMovesTheItemsAndCancelsTheTapUnderTheFinger) {
    // The order matters: the listener added in the second pass is not removed, so the pass without
    // it has to come first.
    for (bool buttonStopsTouches : {false, true}) {
        SCOPED_TRACE(buttonStopsTouches ? "button stops propagation" : "button lets touches bubble");
        // The container has to notice the drag even when the touch event never bubbles up to it
        // from the button.
        if (buttonStopsTouches)
            button->addEventListener(display::events::Touch, [](display::Event& e) { e.stopPropagation(); });
        // The first pass leaves the list scrolled, which would move the button away from under the
        // finger.
        scroll->setVerticalScrollPosition(0);
        taps = 0;
        h.drag(1, 150, 125, 65);
        ASSERT_NE(touch(1), nullptr);
        EXPECT_TRUE(touch(1)->claimed);
        // The drag counts from the first move past the threshold (10 in): 50 of the 60 moved.
        EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 50);
        EXPECT_DOUBLE_EQ(scroll->content().y(), -50);
        h.stage().touchEnded(1, 150, 65);
        // Two seconds, enough for the glide after the release to run out.
        h.frames(120);
        EXPECT_EQ(taps, 0);
        EXPECT_FALSE(scroll->isScrolling());
    }
}

// The finger moves 3 across and 5 down, less than the threshold of 10, and stays on the button.
TEST_F(ScrollTest, AMovementUnderTheThresholdIsStillATap) {
    h.stage().touchBegan(1, 150, 100);
    h.frames(1);
    h.stage().touchMoved(1, 153, 105);
    h.stage().touchEnded(1, 153, 105);
    EXPECT_EQ(taps, 1);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0);
}

TEST_F(ScrollTest, AReleasedFlingGlidesOnSlowsDownAndStops) {
    for (int i = 0; i < 30; ++i) scroll->addItem(std::make_shared<Quad>(180, 40));  // room to glide
    h.drag(1, 150, 140, 60, 20);  // 20 units a frame: 1200 units a second
    const double atRelease = scroll->verticalScrollPosition();
    h.stage().touchEnded(1, 150, 60);
    // The huge first step lets the first real one pass the comparison below.
    double last = atRelease, lastStep = 1e9;
    int frames = 0;
    // The limit of 600 frames turns a glide that never ends into a failure instead of a hang.
    while (scroll->isScrolling() && frames < 600) {
        h.frames(1);
        const double step = scroll->verticalScrollPosition() - last;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, lastStep + 1e-9);  // never speeds up
        last = scroll->verticalScrollPosition(), lastStep = step;
        ++frames;
    }
    EXPECT_LT(frames, 600);
    // The list must travel clearly further than the finger took it, or there was no glide.
    EXPECT_GT(last, atRelease + 50);
    EXPECT_LE(last, scroll->maxVerticalScrollPosition());
}

// Beyond an edge the list moves by just a share of the finger's way, and it returns to the edge
// after the release.
TEST_F(ScrollTest, PastAnEdgeItFollowsByElasticityAndComesBack) {
    struct Case {
        const char* name;
        double start, fromY, toY, edge;
    };
    for (const Case& c : {Case{"pulled down at the top", 0, 60, 120, 0},
                          Case{"pushed up at the bottom", 300, 120, 60, 300}}) {
        SCOPED_TRACE(c.name);
        scroll->setVerticalScrollPosition(c.start);
        h.drag(1, 150, c.fromY, c.toY);
        // The finger moves 60, of which the first 10 go to the threshold. Moving down lowers the
        // position: at the top it becomes 0 - 50 * elasticity, at the bottom 300 + 50 *
        // elasticity.
        const double pulled = (c.toY - c.fromY) > 0 ? 50 : -50;
        EXPECT_NEAR(scroll->verticalScrollPosition(), c.edge - pulled * scroll->elasticity, 1e-9);
        h.stage().touchEnded(1, 150, c.toY);
        h.frames(30);  // 0.5 s: the return takes 0.4 s
        EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), c.edge);
        EXPECT_FALSE(scroll->isScrolling());
    }
}

TEST_F(ScrollTest, AFlingPastTheBottomEndsAtTheBottom) {
    // Just 20 units are left to the bottom and the finger moves 80, so the list is already past
    // its end when it is released at speed.
    scroll->setVerticalScrollPosition(280);
    h.drag(1, 150, 140, 60, 20);
    h.stage().touchEnded(1, 150, 60);
    h.frames(240);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 300);
}

TEST_F(ScrollTest, AFingerThatCatchesAGlideIsNoTap) {
    h.drag(1, 150, 145, 125);
    h.stage().touchEnded(1, 150, 125);
    h.frames(1);
    ASSERT_TRUE(scroll->isScrolling());
    const double before = scroll->verticalScrollPosition();
    // The list has scrolled, so the button's place is asked for again; 5 is a little way in from
    // its top edge.
    const double onButton = button->getBounds(nullptr).y + 5;
    // The view starts at stage y 50, and above that the touch would miss the container.
    ASSERT_GT(onButton, 50);
    h.stage().touchBegan(2, 150, onButton);
    h.frames(10);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), before);  // caught: it stopped
    // The finger goes down and up on the same spot of the button, which would be a tap if the list
    // had been at rest.
    h.stage().touchEnded(2, 150, onButton);
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollTest, ItemsThatFitTheViewDoNotScroll) {
    scroll->removeItems();
    auto small = std::make_shared<display::Button>(display::Texture::solid(180, 60, 0xFF00FF00));
    small->addEventListener(display::events::Triggered, [this](display::Event&) { ++taps; });
    scroll->addItem(small);
    // The finger moves 40, well past the threshold, but one item 60 high in a view of 100 leaves
    // nothing to scroll. The touch stays with the button, which spans stage y 50 to 110, so the
    // release at 100 still counts as a tap.
    h.drag(1, 150, 60, 100);
    EXPECT_FALSE(touch(1)->claimed);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0);
    h.stage().touchEnded(1, 150, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollTest, ClipsItsItemsToTheView) {
    auto surface = uitest::render(*h.stage().getChildAt(0), 400, 300);
    EXPECT_EQ(uitest::rgbAt(surface.get(), 150, 60), uitest::rgbOf(0x0000FF));   // first item
    // The third item spans stage y 130 to 170 and the view ends at 150, so the item shows at 145
    // and is cut off at 155.
    EXPECT_EQ(uitest::rgbAt(surface.get(), 150, 145), uitest::rgbOf(0x0000FF));  // third item, inside
    EXPECT_EQ(uitest::rgbAt(surface.get(), 150, 155),
              uitest::rgbOf(0x000000));  // fourth item, below the view
    scroll->setVerticalScrollPosition(40);
    surface = uitest::render(*h.stage().getChildAt(0), 400, 300);
    EXPECT_EQ(uitest::rgbAt(surface.get(), 150, 60), uitest::rgbOf(0x00FF00));  // the button came up
    // Touches follow what is shown: nothing below the view, the container itself between items.
    EXPECT_EQ(h.stage().hitTest({150, 155}), h.stage().hitTest({700, 400}));
    // The items end at stage x 280 and the view at 300, so this point lies beside them but inside
    // the container.
    EXPECT_EQ(h.stage().hitTest({290, 60}), scroll.get());
}

TEST_F(ScrollTest, TheWheelScrollsTheInnermostContainerUnderThePointer) {
    auto inner = std::make_shared<ScrollContainer>(100, 40);
    for (int i = 0; i < 3; ++i) inner->addItem(std::make_shared<Quad>(100, 40));
    scroll->addItem(inner);                  // below the ten items: content y 400
    // The content is now 440 high, which makes 340 the furthest position. The inner list then
    // stands at 50 + 400 - 340 = 110.
    scroll->setVerticalScrollPosition(340);  // the bottom: the inner list shows at stage y 110 to 150
    const display::Rectangle innerOnStage = inner->getBounds(nullptr);
    ASSERT_DOUBLE_EQ(innerOnStage.y, 110);

    // Wheel events enter through the native stage, not through the touch calls used above.
    auto wheel = [&](double x, double y, float notches) {
        runtime::WheelEvent e(static_cast<float>(x), static_cast<float>(y), notches);
        h.native.dispatchEvent(e);
    };
    // One notch scrolls by 40. The inner list has 80 to go, so it takes the whole notch and the
    // outer list stays put.
    wheel(innerOnStage.x + 10, innerOnStage.y + 10, -1);  // toward the user: further down
    EXPECT_DOUBLE_EQ(inner->verticalScrollPosition(), 40);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 340);
    wheel(150, 60, 2);  // over the outer list: up by two notches
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 260);
    wheel(700, 400, 2);  // elsewhere: nothing
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 260);
    // Off the stage the container must ignore the wheel, even at a point where it scrolled before.
    scroll->removeFromParent();
    wheel(150, 60, 2);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 260);
}
