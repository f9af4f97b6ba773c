/*
 * Checks how a sliding panel and the veil behind it work together: their order in the layer, their
 * shared timing and the data of the panel's events. The fixture builds a small scene with a panel
 * that starts hidden, and the tests then run the slide frame by frame.
 */
#include "game/Com/Ui/Uca/UcaVx.h"

#include <gtest/gtest.h>

#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "framework/Extension/Uc/LuUcAEvent.h"
#include "tests/framework/Harness.h"

namespace {

using Ludora::LuUcAStateType;

// A minimal panel that waits 450 above its place. The positions have to be filled in before
// SetHideProperties() applies them.
class Panel : public Vx::UcaVx {
  public:
    explicit Panel(Ludora::LuScene* scene) : UcaVx(scene) {
        HideProperties["y"] = -450;
        DisplayProperties["y"] = 0;
        SetHideProperties();
    }
};

class UcaVxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.ready();
        scene = std::make_shared<Ludora::LuScene>();
        layer = std::make_shared<display::Sprite>();
        scene->addChild(layer);
        // A sibling at the bottom of the layer; without it a veil put at the very bottom would
        // also count as directly below the panel.
        below = std::make_shared<display::Sprite>();
        layer->addChild(below);
        panel = std::make_shared<Panel>(scene.get());
        layer->addChild(panel);
        Ludora::LuLudora::setScene(scene);
    }

    test::Harness harness;
    std::shared_ptr<Ludora::LuScene> scene;
    std::shared_ptr<display::Sprite> layer, below;
    std::shared_ptr<Panel> panel;
};

TEST_F(UcaVxTest, TheVeilLiesDirectlyBelowThePanelOnceOnStageAndTakesNoTouches) {
    const auto& veil = panel->luUcAOverlay();
    // The fixture adds two children, so the third is the veil. The lookups below need all three,
    // hence the assert.
    ASSERT_EQ(layer->numChildren(), 3u);
    EXPECT_EQ(layer->getChildAt(1), veil.get());
    EXPECT_EQ(layer->getChildAt(2), panel.get());
    EXPECT_EQ(panel->stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(veil->visible());
    panel->Appears();
    harness.frames(20);
    EXPECT_EQ(veil->stateType(), LuUcAStateType::appeared);
    // The point lies under the visible veil, yet nothing is hit.
    EXPECT_EQ(veil->hitTest({400, 200}), nullptr);
}

TEST_F(UcaVxTest, PanelAndVeilMoveInStepAndThePanelsEventsCarryNoData) {
    const auto& veil = panel->luUcAOverlay();
    std::vector<std::string> heard;
    panel->addEventListener(Ludora::LuUcAEvent::ON_APPEAR_COMPLETE, [&](runtime::Event& e) {
        heard.push_back(e.data().has_value() ? "data" : "none");
    });
    // The data handed over here must not turn up in the completion event.
    panel->Appears(std::string("reward"));
    // One frame short of the end, both still have to be moving.
    harness.frames(17);
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appears);
    EXPECT_EQ(veil->stateType(), LuUcAStateType::appears);
    harness.frames(1);  // 0.3 s
    EXPECT_EQ(panel->stateType(), LuUcAStateType::appeared);
    EXPECT_EQ(veil->stateType(), LuUcAStateType::appeared);
    EXPECT_NEAR(veil->alpha(), 0.3, 1e-9);
    EXPECT_EQ(heard, std::vector<std::string>{"none"});
    // Setting the end states directly, without a slide, has to switch the veil at once too.
    panel->SetHideProperties();
    EXPECT_FALSE(veil->visible());
    panel->SetDiplayProperties();
    EXPECT_TRUE(veil->visible());
    EXPECT_EQ(layer->numChildren(), 3u);  // no second veil
}

}  // namespace
