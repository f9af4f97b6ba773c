/*
 * Checks the debug panel that holds the five tabs: where it lies in a new world, which body a tab
 * shows, and that hiding the panel shuts out taps without losing the chosen tab. The visible
 * bodies are read as a string such as "10000", one character per tab in the order of kTabs. The
 * panel starts hidden, so a test has to show it before pressing a tab.
 */
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"

#include <gtest/gtest.h>

#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"
#include "platform/display/Quad.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

const char* const kTabs[] = {"Collectables", "Ennemies", "Space", "Plane", "Ui"};

class UcGameSimuDbgTest : public test::DebugTest {
  protected:
    // Belongs to the current world, so it can be used only once makeWorld() has run.
    Vx::UcGameSimuDbg& panel() { return *world->ucGameSimuDbg; }
    // Which bodies are shown, as a text of 0 and 1 in tab order.
    std::string shown() {
        std::string out;
        for (const auto& body : panel()._VecBody()) out += body->visible() ? '1' : '0';
        return out;
    }
};

TEST_F(UcGameSimuDbgTest, ANewWorldHasItHiddenOnTopOfTheUiAtTheBottomCentreWithTheCollectablesShown) {
    makeWorld();
    enter();
    frames(3);
    EXPECT_FALSE(panel().visible());
    // The last child of a container is drawn last, over its siblings.
    EXPECT_EQ(world->layoutUi->getChildAt(world->layoutUi->numChildren() - 1), &panel());
    const display::Rectangle b = panel().getBounds(nullptr);
    EXPECT_NEAR(b.x + b.width / 2, 400, 1e-6);
    EXPECT_NEAR(b.y + b.height, 450, 1e-6);
    EXPECT_EQ(shown(), "10000");
}

TEST_F(UcGameSimuDbgTest, EachTabShowsItsOwnBodyOnlyAndItsColourIsTheColourOfItsButtons) {
    makeWorld();
    enter();
    panel().setVisible(true);
    const std::uint32_t colours[] = {0x0000FF, 0xFF0000, 0x00FF00, 0x000000, 0x999999};
    // Starts at 1 because body 0 is already open and would prove nothing. The second 4 presses the
    // tab that is already open, which must keep its body and not toggle it away.
    for (int i : {1, 4, 4, 0, 3, 2}) {
        SCOPED_TRACE(kTabs[i]);
        press(panel(), kTabs[i]);
        std::string expected(5, '0');
        // For i = 3 the expected text is "00010": a body left open from the tab before would show
        // as a second 1.
        expected[static_cast<std::size_t>(i)] = '1';
        EXPECT_EQ(shown(), expected);
        auto* tab = dynamic_cast<Vx::ButtonQuadTxt*>(button(panel(), kTabs[i]));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(dynamic_cast<display::Quad&>(*tab->getChildAt(0)).color(), colours[i]);
        // The path down to the colours: the body's first child is the group of buttons, and the
        // first child of a button is the quad that carries its colour.
        const auto& body = dynamic_cast<display::DisplayObjectContainer&>(*panel()._VecBody()[i]);
        const auto& group = dynamic_cast<display::DisplayObjectContainer&>(*body.getChildAt(0));
        for (std::size_t b = 0; b < group.numChildren(); ++b)
            EXPECT_EQ(dynamic_cast<display::Quad&>(
                          *dynamic_cast<display::DisplayObjectContainer&>(*group.getChildAt(b)).getChildAt(0))
                          .color(),
                      colours[i]);
    }
}

TEST_F(UcGameSimuDbgTest, HiddenItTakesNoTapAndShownAgainItKeepsTheTabLastChosen) {
    makeWorld();
    enter();
    panel().setVisible(true);
    press(panel(), "Space");
    panel().setVisible(false);
    press(panel(), "Plane");  // a tap where the hidden tab lies
    // Had the tap got through, this would read "00010".
    EXPECT_EQ(shown(), "00100");
    panel().setVisible(true);
    EXPECT_EQ(shown(), "00100");
}

}  // namespace
