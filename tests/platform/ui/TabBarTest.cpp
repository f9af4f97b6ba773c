/*
 * A TabBar splits its width evenly among its tabs and keeps one of them selected. The tests build
 * a bar on a stage, tap it through touch events and count the change events it raises. Selecting
 * in code is silent, while a tap that moves the selection raises one event. Skin colours are
 * checked both as values and in a rendered picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/ui/TabBar.h"

using namespace ui;

namespace {
// In order: the colour of a tab at rest, of a pressed tab and of the selected tab.
const SkinColors kSkin{0x999999, 0x555555, 0xF2001F};

// A bar of `n` tabs 330 wide and 48 high at (0, 100), counting its change events.
struct Bar {
    explicit Bar(int n) : stage(800, 450) {
        std::vector<display::TexturePtr> icons;
        for (int i = 0; i < n; ++i) icons.push_back(display::Texture::solid(20, 20, 0xFFFFFFFF));
        bar = std::make_shared<TabBar>(330, 48, icons, kSkin);
        // The bar covers stage y 100 to 148, so the touches at y 120 land on it.
        bar->setY(100);
        bar->addEventListener(display::events::Change, [this](display::Event&) { ++changes; });
        stage.addChild(bar);
    }
    // A point 10 in from the tab's left edge, which is inside even the narrowest tab used here,
    // 330 / 4 = 82.5 wide.
    double tabCentre(int i) const { return bar->tab(static_cast<std::size_t>(i))->getBounds(nullptr).x + 10; }
    void tap(int i) {
        stage.touchBegan(1, tabCentre(i), 120);
        stage.touchEnded(1, tabCentre(i), 120);
    }
    display::Stage stage;
    std::shared_ptr<TabBar> bar;
    int changes = 0;
};
}  // namespace

TEST(TabBar, SharesItsWidthAndStartsOnTheFirstTab) {
    for (int n : {1, 3, 4}) {
        Bar b(n);
        ASSERT_EQ(b.bar->tabCount(), static_cast<std::size_t>(n));
        EXPECT_EQ(b.bar->selectedIndex(), 0);
        for (int i = 0; i < n; ++i) {
            const display::Rectangle r = b.bar->tab(static_cast<std::size_t>(i))->getBounds(b.bar.get());
            // Widths are not rounded: with four tabs the second starts at 82.5.
            EXPECT_DOUBLE_EQ(r.x, 330.0 / n * i);
            EXPECT_DOUBLE_EQ(r.width, 330.0 / n);
            EXPECT_DOUBLE_EQ(r.height, 48);
            EXPECT_EQ(b.bar->tab(static_cast<std::size_t>(i))->isSelected(), i == 0);
        }
    }
}

TEST(TabBar, ASelectionInCodeRaisesNothingATapRaisesOneChange) {
    Bar b(4);
    b.bar->setSelectedIndex(3);
    b.bar->setSelectedIndex(9);  // no such tab: ignored
    EXPECT_EQ(b.bar->selectedIndex(), 3);
    EXPECT_EQ(b.changes, 0);

    b.tap(1);
    EXPECT_EQ(b.bar->selectedIndex(), 1);
    EXPECT_EQ(b.changes, 1);
    b.tap(1);  // the selected tab again
    EXPECT_EQ(b.changes, 1);

    // A touch that leaves the tab before it ends selects nothing.
    b.stage.touchBegan(2, b.tabCentre(2), 120);
    // y 300 is far below the bar, so the touch has left the tab before it ends.
    b.stage.touchMoved(2, b.tabCentre(2), 300);
    b.stage.touchEnded(2, b.tabCentre(2), 300);
    EXPECT_EQ(b.bar->selectedIndex(), 1);
    EXPECT_EQ(b.changes, 1);
}

TEST(TabBar, SkinColourFollowsSelectionAndPress) {
    Bar b(3);
    ToggleButton* second = b.bar->tab(1);
    EXPECT_EQ(b.bar->tab(0)->skinColor(), 0xF2001Fu);
    EXPECT_EQ(second->skinColor(), 0x999999u);
    // The press colour shows while the finger is down; the selection changes only on release.
    b.stage.touchBegan(1, b.tabCentre(1), 120);
    EXPECT_EQ(second->skinColor(), 0x555555u);
    b.stage.touchEnded(1, b.tabCentre(1), 120);
    EXPECT_EQ(second->skinColor(), 0xF2001Fu);
    EXPECT_EQ(b.bar->tab(0)->skinColor(), 0x999999u);

    // Drawn: the selected tab red with its icon in the middle, the others grey.
    auto surface = uitest::render(*b.bar, 330, 148);
    // The tap above selected the second tab, which spans x 110 to 220. This point is near its
    // corner, clear of the icon, whose centre is at (165, 124).
    EXPECT_EQ(uitest::rgbAt(surface.get(), 110 + 5, 105), uitest::rgbOf(0xF2001F));
    EXPECT_EQ(uitest::rgbAt(surface.get(), 165, 124), uitest::rgbOf(0xFFFFFF));
    EXPECT_EQ(uitest::rgbAt(surface.get(), 5, 105), uitest::rgbOf(0x999999));
}
