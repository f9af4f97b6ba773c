/*
 * Drives a text input through touches and native text and key events on a headless display engine,
 * then checks its text, its focus and the events it sent. Touches enter at the display stage,
 * while typed text and keys are dispatched on the native stage and reach an input only through the
 * focus, so a tap or setFocus has to come before typing. The fixture builds a new engine for each
 * test. The last test renders an input to an image and reads its pixels instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/display/Fonts.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Keys.h"
#include "platform/ui/TextInput.h"

using namespace ui;

namespace {
// A 300 × 40 input at (100, 100) on the stage, beside a plain quad at (500, 100), logging its events.
class TextInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input = std::make_shared<TextInput>(300, 40);
        input->setPosition(100, 100);
        // The lambda captures `type` by value because the loop variable is gone when the event
        // arrives; the log then shows events in the order they were sent.
        for (const char* type : {events::FocusIn, events::FocusOut, events::Enter, display::events::Change})
            input->addEventListener(type, [this, type](display::Event&) { log.emplace_back(type); });
        h.stage().addChild(input);
        other = std::make_shared<display::Quad>(100, 40);
        other->setPosition(500, 100);
        h.stage().addChild(other);
    }
    void tap(double x, double y) {
        h.stage().touchBegan(1, x, y);
        h.stage().touchEnded(1, x, y);
    }
    void type(const std::string& text) {
        runtime::TextInputEvent e(text);
        h.native.dispatchEvent(e);
    }
    void key(std::uint32_t code) {
        runtime::KeyboardEvent e(runtime::events::KeyDown, code);
        h.native.dispatchEvent(e);
    }

    std::vector<std::string> log;  // before the engine: disposing the stage still reports to it
    uitest::Headless h;
    std::shared_ptr<TextInput> input;
    std::shared_ptr<display::Quad> other;
};
}  // namespace

TEST_F(TextInputTest, TypingStopsAtTheMaximumLengthInCharacters) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        std::string kept;
    };
    // Each typed string goes in as one text event, so a longer string acts as a paste. In the last
    // case two é and one € make three characters in seven bytes, which leaves room for two of
    // "xyz".
    const Case cases[] = {
        {"one key at a time", {"A", "B", "C", "D", "E", "F"}, "ABCDE"},
        {"a paste longer than the room left", {"AB", "CDEFGH"}, "ABCDE"},
        {"characters of several bytes count once",
         {"\xC3\xA9\xC3\xA9", "\xE2\x82\xAC", "xyz"},
         "\xC3\xA9\xC3\xA9\xE2\x82\xAC"
         "xy"},
    };
    input->setMaxChars(5);
    // One tap serves all the cases: setText below must not drop the focus, or the typing after it
    // would be lost.
    tap(150, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->setText("");
        for (const auto& t : c.typed) type(t);
        EXPECT_EQ(input->text(), c.kept);
    }
    // The last case left five characters in nine bytes; cutting to three keeps the two é and the
    // €, with no character split.
    input->setMaxChars(3);  // a lower limit cuts what is there
    EXPECT_EQ(input->text(), "\xC3\xA9\xC3\xA9\xE2\x82\xAC");
    // The limit binds text set by code as well as typed text.
    input->setText("abcdef");
    EXPECT_EQ(input->text(), "abc");
}

TEST_F(TextInputTest, KeysEditOnlyWhileFocused) {
    // Nothing has been tapped yet, so no input has the focus and the text goes nowhere.
    type("lost");
    EXPECT_EQ(input->text(), "");
    tap(150, 120);
    EXPECT_TRUE(input->hasFocus());
    type("AB\xC3\xA9");
    key(runtime::keys::Backspace);  // takes the whole two-byte character
    EXPECT_EQ(input->text(), "AB");
    key(runtime::keys::Enter);
    tap(550, 120);  // elsewhere
    EXPECT_FALSE(input->hasFocus());
    type("C");
    key(runtime::keys::Enter);
    EXPECT_EQ(input->text(), "AB");
    // The two changes are the text event, which counts once for its three characters, and the
    // Backspace. The "C" and the second Enter came after the focus had left and add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"focusIn", "change", "change", "enter", "focusOut"}));
}

TEST_F(TextInputTest, OneInputHasTheFocusAtATime) {
    auto second = std::make_shared<TextInput>(100, 40);
    second->setY(300);
    h.stage().addChild(second);
    input->setFocus();
    // The second input spans (0, 300) to (100, 340), so this tap lands in it and takes the focus
    // from the first.
    tap(50, 320);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(input->hasFocus());
    type("x");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(input->text(), "");
    second->removeFromParent();  // off the stage it cannot keep the focus
    EXPECT_EQ(TextInput::focused(), nullptr);

    // A disabled input refuses the focus altogether; one that is only not editable takes it but
    // ignores typed text.
    input->setEnabled(false);
    tap(150, 120);
    EXPECT_FALSE(input->hasFocus());
    input->setEnabled(true);
    input->setEditable(false);
    tap(150, 120);
    type("y");
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(input->text(), "");
}

TEST_F(TextInputTest, DrawsItsTextInTheStyleOnItsBackground) {
    auto bytes = runtime::files::read("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");
    ASSERT_TRUE(bytes);
    display::Fonts::registerOutlineFont("InputFont", std::make_shared<std::vector<std::uint8_t>>(*bytes));
    // The default style is shared by the whole program. It is put back right after the
    // construction, and `styled` still has the label "next" below because an input takes the
    // defaults when it is made.
    const TextEditorStyle saved = TextInput::defaultStyle();
    TextInput::defaultStyle() = {"InputFont", 30, 0x333333, "next", "contact"};
    auto styled = std::make_shared<TextInput>(200, 40);
    TextInput::defaultStyle() = saved;
    EXPECT_EQ(styled->style().returnKeyLabel, "next");
    styled->setBackground(0xFFFFFF);
    styled->setText("WWWW");
    // The image is larger than the 200 × 40 input, so x = 199 tests the last column of the
    // background and x = 210 the blue beyond it.
    auto px = uitest::render(*styled, 220, 50, 0x0000FF);
    EXPECT_EQ(uitest::rgbAt(px.get(), 199, 2), uitest::rgbOf(0xFFFFFF));  // background to the edge
    EXPECT_EQ(uitest::rgbAt(px.get(), 210, 20), uitest::rgbOf(0x0000FF));
    // An exact match counts only pixels the glyphs cover fully; smoothed edges blend with the
    // white and drop out.
    int dark = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y) dark += uitest::rgbAt(px.get(), x, y) == uitest::rgbOf(0x333333);
    EXPECT_GT(dark, 100);
    EXPECT_DOUBLE_EQ(styled->textField().fontSize(), 30);
}
