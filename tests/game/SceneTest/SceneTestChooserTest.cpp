/*
 * Drives the scene chooser with button presses and console keys and checks which scene is current
 * afterwards. Each test enters a new chooser through enterChooser, which makes it the current
 * scene and runs one frame, and reaches its button group through buttons. kRows holds the expected
 * label, colour and destination of the six buttons and serves both the layout test and the
 * navigation test. The current scene is global state in LuLudora, so each test installs its own
 * chooser before it looks at anything.
 */
#include "game/SceneTest/SceneTestChooser.h"

#include <gtest/gtest.h>

#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"
#include "game/Com/Ui/Uc/Debug/UcSceneChooser.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"
#include "platform/display/Quad.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

using Vx::SceneTestChooser;

class SceneTestChooserTest : public test::DebugTest {
  protected:
    std::shared_ptr<SceneTestChooser> enterChooser() {
        auto chooser = std::make_shared<SceneTestChooser>();
        Ludora::LuLudora::setScene(chooser);
        frames(1);
        return chooser;
    }
    // Relies on the panel being the chooser's first child; the reference cast throws std::bad_cast
    // if something else stands there.
    Vx::UcSceneChooser& buttons(SceneTestChooser& chooser) {
        return dynamic_cast<Vx::UcSceneChooser&>(*chooser.getChildAt(0));
    }
    std::string current() const { return std::string(Ludora::LuLudora::scene()->QualifiedTypeName()); }
};

// The order of the rows matters: row i is compared with child i of the button group.
const struct {
    const char* label;
    std::uint32_t colour;
    const char* scene;
} kRows[] = {
    {"SandBox", 0x0000FF, "Vx.SceneTest.VxSandBox::SandBoxSc"},
    {"HomeSc", 0x0000FF, "Vx.Scene.Home::HomeSc"},
    {"LangageSc", 0x0000FF, "Vx.Scene._01InitScene::_01Langage"},
    {"admob", 0x00FF00, "Vx.SceneTest::AdMobSc"},
    {"social", 0x00FF00, "Vx.SceneTest.Social::SocialTestSc"},
    {"googlegame", 0x00FF00, "Vx.SceneTest::GoogleGametestSc"},
};

TEST_F(SceneTestChooserTest, SixButtonsInOrderOnAMagentaStage) {
    auto chooser = enterChooser();
    EXPECT_EQ(chooser->color(), 0xFF00FFu);
    const auto& group = *buttons(*chooser).group();
    ASSERT_EQ(group.numChildren(), std::size(kRows));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        SCOPED_TRACE(kRows[i].label);
        auto& bt = dynamic_cast<Vx::ButtonQuadTxt&>(*group.getChildAt(i));
        EXPECT_EQ(button(group, kRows[i].label), &bt);
        EXPECT_EQ(dynamic_cast<display::Quad&>(*bt.getChildAt(0)).color(), kRows[i].colour);
        const display::Rectangle b = bt.getBounds(nullptr);
        // A button must lie wholly inside 800 by 450: one at x 700 with a width of 120 would end
        // at 820 and fail.
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= 800 && b.y + b.height <= 450);
    }
}

TEST_F(SceneTestChooserTest, EachButtonLeadsToItsSceneAndTheConsoleBackToANewChooserOnce) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.label);
        // Each row needs a new chooser, because a press uses up all the buttons of the one it is
        // made on.
        auto chooser = enterChooser();
        press(*chooser, row.label);
        EXPECT_EQ(current(), row.scene);
        frames(2);
        consoleBack();
        EXPECT_EQ(current(), SceneTestChooser::kQualifiedName);
        auto* back = Ludora::LuLudora::scene();
        // The old chooser is still held here, so its address cannot have been reused and different
        // pointers do mean different objects.
        EXPECT_NE(back, chooser.get());
        consoleBack();  // the class is used up and the chooser's own Back does nothing
        EXPECT_EQ(Ludora::LuLudora::scene(), back);
    }
}

TEST_F(SceneTestChooserTest, OnlyTheFirstPressCountsAllSixButtonsGoWithIt) {
    auto chooser = enterChooser();
    // Shared pointers taken before the press keep the buttons alive once the group is gone, so
    // their state can still be read.
    std::vector<std::shared_ptr<Vx::BtCommandBase>> all;
    const auto& group = *buttons(*chooser).group();
    for (std::size_t i = 0; i < group.numChildren(); ++i)
        all.push_back(std::dynamic_pointer_cast<Vx::BtCommandBase>(group.childPtr(group.getChildAt(i))));
    press(*chooser, "admob");
    auto* admob = Ludora::LuLudora::scene();
    EXPECT_EQ(buttons(*chooser).group(), nullptr);
    for (const auto& bt : all) {
        EXPECT_TRUE(bt->isDisposed());
        EXPECT_EQ(bt->parent(), nullptr);
    }
    // all[1] is the HomeSc button, so a command that got through would replace the admob scene.
    all[1]->fnCallBack();  // a second press that would still reach a command
    EXPECT_EQ(Ludora::LuLudora::scene(), admob);
}

TEST_F(SceneTestChooserTest, TheConsoleButtonsDoNothingInTheChooser) {
    auto chooser = enterChooser();
    EXPECT_EQ(Ludora::LuConsole::sceneDebuged.get(), chooser.get());
    // Only lines traced from here on are searched, so those from entering the chooser cannot fail
    // the check.
    const auto lines = harness->trace.size();
    for (auto k : {test::kF1, test::kF2, test::kF3}) key(k);
    consoleBack();
    frames(2);
    EXPECT_EQ(Ludora::LuLudora::scene(), chooser.get());
    EXPECT_EQ(chooser->luSceneState(), Ludora::EnumLuSceneState::UPDATE);
    EXPECT_NE(buttons(*chooser).group(), nullptr);
    for (std::size_t i = lines; i < harness->trace.size(); ++i)
        EXPECT_EQ(harness->trace[i].find("[Ludora]"), std::string::npos) << harness->trace[i];
}

TEST_F(SceneTestChooserTest, FromHomeIntoAGameTheConsoleBackStillLeadsToTheChooser) {
    auto chooser = enterChooser();
    press(*chooser, "HomeSc");
    frames(3);
    Ludora::LuLudora::setScene(std::make_shared<Vx::SurvivalSc>("Twister"));  // what a level button does
    frames(3);
    ASSERT_EQ(current(), Vx::SurvivalSc::kQualifiedName);
    consoleBack();
    EXPECT_EQ(current(), SceneTestChooser::kQualifiedName);
}

}  // namespace
