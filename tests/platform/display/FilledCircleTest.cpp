/*
 * Checks a filled circle in three ways: by asking it directly whether a point hits, by sending
 * touches through a stage to a scaled circle inside a sprite, and by reading pixels of a rendered
 * picture. The points are chosen around the rim and in the corners of the bounding box, where a
 * disc and a square give different answers.
 */
#include "platform/display/FilledCircle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Headless.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

using namespace display;
using display::testing::Picture;

// The centre is the circle's own origin, so its box runs from −22 to 22. The point (16, 16) is
// about 22.6 out: in the box but past the radius.
TEST(FilledCircle, HitsInsideTheDiscOnly) {
    struct Case {
        const char* what;
        double x, y;
        bool visible, touchable, hit;
    } cases[] = {
        {"centre", 0, 0, true, true, true},
        {"just inside the rim", 21.9, 0, true, true, true},
        {"top", 0, -21.9, true, true, true},
        {"box corner", 16, 16, true, true, false},  // inside the bounds, outside the disc
        {"beyond the rim", 22.1, 0, true, true, false},
        {"hidden", 0, 0, false, true, false},
        {"not touchable", 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        FilledCircle circle(22, 0xF2001F);
        circle.setVisible(c.visible);
        circle.setTouchable(c.touchable);
        EXPECT_EQ(circle.hitTest({c.x, c.y}) == &circle, c.hit) << c.what;
    }
}

TEST(FilledCircle, TakesTouchesThatBeginOnItWhereverItIsPlacedAndScaled) {
    auto stage = std::make_shared<Stage>(800, 450);
    auto sprite = std::make_shared<Sprite>();
    auto circle = std::make_shared<FilledCircle>(22, 0xF2001F);
    circle->setPosition(30, 0);
    circle->setScale(1.2);  // the pulse of the tap-to-kill circle
    sprite->addChild(circle);
    sprite->setPosition(200, 100);
    stage->addChild(sprite);
    std::vector<Point> taps;
    circle->addEventListener(events::Touch, [&](Event& e) {
        // getTouch() is asked for the began phase only, so the touchEnded calls add no tap.
        if (Touch* t = static_cast<TouchEvent&>(e).getTouch(circle.get(), TouchPhase::Began))
            taps.push_back({t->globalX, t->globalY});
    });
    // The centre is at 200 + 30 = 230 across, and the scaled radius is 22 × 1.2 = 26.4.
    stage->touchBegan(0, 230 + 25, 100);  // 25 out: inside the scaled rim (26.4)
    stage->touchEnded(0, 230 + 25, 100);
    stage->touchBegan(1, 230 + 20, 100 + 20);  // 28 out diagonally: outside
    stage->touchEnded(1, 230 + 20, 100 + 20);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_DOUBLE_EQ(taps[0].x, 255);
}

TEST(FilledCircle, DrawsItsColourAtItsAlpha) {
    auto circle = std::make_shared<FilledCircle>(22, 0xF2001F);
    circle->setPosition(30, 30);
    circle->setAlpha(0.6);
    Picture picture(*circle, 60, 60);
    // The second point is 20 out, within the radius of 22. The third is about 24 out, in a corner
    // of the box that must stay black.
    auto centre = picture.at(30, 30), rim = picture.at(30 + 20, 30), corner = picture.at(30 + 17, 30 + 17);
    EXPECT_NEAR(centre.r, 145, 3);  // 0xF2 × 0.6 over black
    EXPECT_EQ(centre.g, 0);
    EXPECT_NEAR(centre.b, 19, 3);
    EXPECT_NEAR(rim.r, 145, 3);
    EXPECT_EQ(corner.r, 0);
    circle->setColor(0x00FF00);
    // A new picture is needed, as the earlier one holds the old colour. Green is 255 × 0.6 = 153.
    EXPECT_NEAR(Picture(*circle, 60, 60).at(30, 30).g, 153, 3);
}
