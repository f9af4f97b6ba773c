/*
 * Plays through the six-step tutorial panel with taps at fixed screen positions and checks the
 * step, its buttons, the sounds and the panel's state. Arrows and taps on the band change the
 * step, and only the play button of the last step closes the panel. Taps count once the slide in
 * is over, so most tests begin with show(), which runs the whole slide.
 */
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"

#include <gtest/gtest.h>

#include "framework/Extension/Uc/LuUcAEvent.h"
#include "platform/skeleton/BonedArmature.h"
#include "tests/game/Com/Ui/Uca/PanelFixture.h"

namespace {

using Ludora::LuUcAStateType;

// On the screen, with the band from y 95 to 355.
constexpr double kMiddle = 225;
// The arrows lie 48 in from either side of the 800 wide screen. The band point is inside the band
// but 95 below the arrows' height, so it misses them.
constexpr double kNextX = 752, kPreviousX = 48, kBandX = 400, kBandY = 320;

// Counts finished slides out in gone, which tells a completed close from one merely begun. The
// world owns the panel; tuto only points to it.
class UcaTutoTest : public test::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        tuto = world->ucaTuto.get();
        tuto->addEventListener(Ludora::LuUcAEvent::ON_DISSAPEAR_COMPLETE,
                               [this](runtime::Event&) { ++gone; });
    }
    void show() {
        tuto->Appears();
        frames(kSlide);
    }
    std::string step() const {
        // The cast to a reference throws if the picture is another kind of object, so a wrong type
        // can't pass as a step.
        return dynamic_cast<const skeleton::BonedArmature&>(*tuto->tuto()).currentAnimation();
    }
    // The step shown and the buttons it offers.
    void expectStep(int index) {
        EXPECT_EQ(tuto->tutoIndex(), index);
        EXPECT_EQ(step(), "Tuto" + std::to_string(index));
        // Only the first step lacks the previous arrow. The next arrow stays visible even on step
        // 6, underneath the play button.
        EXPECT_EQ(tuto->previousButton()->visible(), index > 1);
        EXPECT_TRUE(tuto->nextButton()->visible());
        EXPECT_EQ(tuto->playButton()->visible(), index == 6);
    }

    Vx::UcaTuto* tuto = nullptr;
    int gone = 0;
};

// The taps form one continuous walk, each row starting from the step of the row before. Band taps
// go forward without a sound, and on step 6 they change nothing.
TEST_F(UcaTutoTest, ArrowsAndBandTapsPageBetweenTheFirstAndTheLastStep) {
    show();
    expectStep(1);
    enum Where { Next, Previous, Band };
    const struct {
        Where where;
        int step;      // shown afterwards
        bool clicked;  // "Bt_In_Mp3_Sfx" played
    } taps[] = {
        {Band, 2, false}, {Next, 3, true},  {Previous, 2, true}, {Previous, 1, true},
        {Next, 2, true},  {Next, 3, true},  {Band, 4, false},    {Next, 5, true},
        {Band, 6, false}, {Band, 6, false}, {Previous, 5, true}, {Next, 6, true},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(testing::Message() << "to step " << t.step);
        // Silences the sound of the previous tap, so that playing() speaks for this one alone.
        hush("Bt_In_Mp3_Sfx");
        tap(t.where == Next       ? kNextX
            : t.where == Previous ? kPreviousX
                                  : kBandX,
            t.where == Band ? kBandY : kMiddle);
        expectStep(t.step);
        EXPECT_EQ(sound("Bt_In_Mp3_Sfx")->playing(), t.clicked);
    }
    EXPECT_EQ(tuto->stateType(), LuUcAStateType::appeared);
    EXPECT_EQ(gone, 0);
}

TEST_F(UcaTutoTest, OnTheLastStepTheNextArrowOnlyClicksAndThePlayButtonOverItCloses) {
    show();
    // Five taps lead from step 1 to step 6.
    for (int i = 0; i < 5; ++i) tap(kBandX, kBandY);
    expectStep(6);
    // The play button covers the arrow; the arrow's own command still only clicks.
    hush("Bt_In_Mp3_Sfx");
    // Calls the command directly, since a tap at this place would reach the play button.
    tuto->nextButton()->fnCallBack();
    expectStep(6);
    EXPECT_TRUE(sound("Bt_In_Mp3_Sfx")->playing());

    hush("Bt_Out_Mp3_Sfx");
    // The same point as the next arrow, but now the play button takes the tap.
    tap(kNextX, kMiddle);
    EXPECT_TRUE(sound("Bt_Out_Mp3_Sfx")->playing());
    EXPECT_EQ(tuto->stateType(), LuUcAStateType::dissapears);
    frames(kSlide);
    EXPECT_EQ(tuto->stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(gone, 1);
}

TEST_F(UcaTutoTest, ATapWhileThePanelSlidesInDoesNothing) {
    tuto->Appears();
    // Stops one frame before the slide ends, the last moment at which taps are still ignored.
    frames(kSlide - 1);
    tap(kNextX, kMiddle);
    tap(kBandX, kBandY);
    expectStep(1);
    frames(1);
    tap(kBandX, kBandY);
    expectStep(2);
}

TEST_F(UcaTutoTest, EveryAppearanceStartsAgainFromTheFirstStep) {
    show();
    for (int i = 0; i < 3; ++i) tap(kNextX, kMiddle);
    expectStep(4);
    tuto->Dissapears();
    frames(kSlide);
    tuto->Appears();
    // No frame has run since Appears(), so the step is reset as the slide begins and not when it
    // ends.
    expectStep(1);
    EXPECT_EQ(tuto->stateType(), LuUcAStateType::appears);
}

// Pictures of the six steps (build/tests/game/contact/Tuto_*.png): red arrows at the band's ends,
// the round play button on the last step only.
TEST_F(UcaTutoTest, LooksLikeSixStepsBetweenRedArrows) {
    // Pixels are 0xRRGGBBAA: the top byte is red, the next green, the third blue.
    const auto red = [](std::uint32_t rgba) { return (rgba >> 24) > 0xC0 && ((rgba >> 16) & 0xFF) < 0x60; };
    const auto blue = [](std::uint32_t rgba) { return ((rgba >> 8) & 0xFF) > 0xC0 && (rgba >> 24) < 0x60; };
    show();
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        frames(40);
        snapshot("Tuto_" + std::to_string(step));
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        EXPECT_EQ(red(display::pixelAt(shot, 44, static_cast<int>(kMiddle))), step > 1);
        // 30 above the arrow's centre, where the play button shows blue on the last step.
        EXPECT_EQ(blue(display::pixelAt(shot, 752, 195)), step == 6);
        // On step 6 the play button covers the arrow, so its centre is not tested for red.
        if (step < 6) {
            EXPECT_TRUE(red(display::pixelAt(shot, 752, static_cast<int>(kMiddle))));
        }
        SDL_FreeSurface(shot);
        tap(kBandX, kBandY);
    }
}

}  // namespace
