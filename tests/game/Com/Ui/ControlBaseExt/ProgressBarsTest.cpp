/*
 * Drives two progress displays through setValue and setMaxValue and checks what they show: a bar
 * whose fill width is a share of the maximum, and a row of icons that switch texture. The bar is
 * also moved by a tween on a hand-advanced clock, so timing is exact and needs no waiting.
 * Rendered pixels then confirm that the fill and the active icons really appear where the numbers
 * say.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "game/Com/Ui/ControlBaseExt/ProgressBar2Ico.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

using namespace Vx;

TEST(ProgressBar2Quad, FillFollowsTheShareOfTheMaximum) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double maxValue;
        int margin;
        std::vector<double> values;  // set in turn
        double fill;                 // width of the fill afterwards
    };
    // A volume bar: 20 high, 190 wide.
    const Case cases[] = {
        {"0", 100, 0, {0}, 0},
        {"half", 100, 0, {50}, 95},
        {"full", 100, 0, {100}, 190},
        {"above the maximum keeps the last fill", 100, 0, {100, 150}, 190},
        {"not a number keeps the last fill", 100, 0, {50, kNaN}, 95},
        {"0 of a maximum of 0 keeps the fill", 0, 0, {0}, 190},
        {"below 0 draws no fill", 100, 0, {50, -20}, 0},
        {"the margin insets the fill", 100, 5, {50}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar2Quad bar(c.maxValue, 0xFFFFFF, 1, 0xF2001F, 20, 190, c.margin);
        // Built at value 0: empty, except that 0 / 0 is no number and keeps the full fill.
        for (double v : c.values) bar.setValue(v);
        // 50 of 100 fills half of 190, which is 95; a margin of 5 at both ends leaves 180, so half
        // is 90.
        EXPECT_DOUBLE_EQ(bar.fillWidth(), c.fill);
        // NaN equals nothing, itself included, so it can't be compared. The other cases show that
        // value() returns what was set last, even 150 or -20, where the fill does not follow.
        if (!std::isnan(c.values.back())) {
            EXPECT_DOUBLE_EQ(bar.value(), c.values.back());
        }
        EXPECT_DOUBLE_EQ(bar.width(), 190);  // the background, height before width
        EXPECT_DOUBLE_EQ(bar.height(), 20);
    }
}

TEST(ProgressBar2Quad, ANewMaximumWaitsForTheNextValueAndTweensDriveIt) {
    // The shop's speed bar: maximum 6 − 2.95, value speed − 2.95, 150 × 12.
    ProgressBar2Quad bar(3.05, 0x999999, 1, 0xFFFFFF, 12, 150, 0);
    bar.setValue(3.8 - 2.95);
    const double before = bar.fillWidth();
    EXPECT_NEAR(before, 150 * 0.85 / 3.05, 1e-9);
    // The new maximum alone leaves the fill at about 41.8; setting the same value again recomputes
    // it, and twice the maximum gives half the width, about 20.9.
    bar.setMaxValue(6.1);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), before);
    bar.setValue(bar.value());
    EXPECT_NEAR(bar.fillWidth(), before / 2, 1e-9);

    display::Juggler clock;
    auto tween = clock.tween(&bar, 1.0);
    // The tween finds the property by its name and moves it evenly: halfway through the second the
    // value is (0.85 + 6.1) / 2 = 3.475, and at the end it equals the maximum, so the bar is full.
    tween->animate("value", 6.1);
    clock.advanceTime(0.5);
    EXPECT_NEAR(bar.value(), (0.85 + 6.1) / 2, 1e-9);
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 150);
}

TEST(ProgressBar2Quad, DrawsTheFillOverItsBackground) {
    ProgressBar2Quad bar(1, 0x333333, 1, 0xF2001F, 6, 86, 0);
    bar.setValue(0.5);
    auto px = uitest::render(bar, 100, 10, 0x0000FF);
    // Half of 86 is 43, so x 20 is fill and x 60 background; x 90 and y 7 lie outside the 86 by 6
    // bar.
    EXPECT_EQ(uitest::rgb(px.get(), 20, 3), 0xF2001Fu);
    EXPECT_EQ(uitest::rgb(px.get(), 60, 3), 0x333333u);
    EXPECT_EQ(uitest::rgb(px.get(), 90, 3), 0x0000FFu);
    EXPECT_EQ(uitest::rgb(px.get(), 20, 7), 0x0000FFu);
}

TEST(ProgressBar2Ico, ShowsHeartsActiveThenInactiveInARow) {
    auto active = uitest::texture("UiCom", "Ico_Heart_Small_Active");
    auto inactive = uitest::texture("UiCom", "Ico_Heart_Small_Inactive");
    ProgressBar2Ico hearts(active, inactive, 150, 20, 6);
    EXPECT_FALSE(hearts.touchable());
    ASSERT_EQ(hearts.icons().size(), 6u);
    hearts.setValue(4);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(hearts.icons()[i]->texture(), i < 4 ? active : inactive) << i;
        const display::Rectangle b = hearts.icons()[i]->getBounds(&hearts);
        // Icons are one width plus a gap of 10 apart and centred in the height of 20.
        EXPECT_DOUBLE_EQ(b.x, static_cast<double>(i) * (active->width() + 10));
        EXPECT_DOUBLE_EQ(b.y, (20 - active->height()) / 2);
    }
    // A lower maximum hides icons from the end of the row but keeps all six in the list.
    hearts.setMaxValue(3);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(hearts.icons()[i]->visible(), i < 3);
    hearts.setValue(9);  // more than the icons: all of them
    for (const auto& icon : hearts.icons()) EXPECT_EQ(icon->texture(), active);

    hearts.setMaxValue(6);
    hearts.setValue(1);
    auto px = uitest::render(hearts, 150, 20);
    // The active heart is red, the inactive ones are not.
    EXPECT_GT(uitest::countNear(px.get(), {0, 0, 16, 20}, 0xF2001F, 40), 20);
    // The second icon's place: 16 wide plus the gap of 10 puts it at 26.
    EXPECT_EQ(uitest::countNear(px.get(), {26, 0, 16, 20}, 0xF2001F, 40), 0);
}
