/*
 * Checks a group in which showing one component hides the appeared members and remembers them, and
 * hiding it brings the remembered ones back. The fixture adds three hidden panels to the manager
 * and then shows gameOver, so a test starts with one appeared member. Remembered members change
 * their look at once, while the component asked for runs its tween.
 */
#include "framework/Extension/Uc/LuUcaManagerOneOfAllVisible.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UcFixture.h"

using namespace Ludora;
using namespace Ludora::fixtures;

namespace {
using Strings = std::vector<std::string>;

class ManagerTest : public UcTest {
  protected:
    void SetUp() override {
        UcTest::SetUp();
        for (auto* p : {&gameOver, &shop, &options}) {
            *p = addPanel();
            (*p)->SetHideProperties();
            manager.addLuUca(*p);
        }
        gameOver->SetDiplayProperties();
    }
    std::shared_ptr<Panel> gameOver, shop, options;
    LuUcaManagerOneOfAllVisible manager;
};
}  // namespace

TEST_F(ManagerTest, TwoApparitionsRememberEveryHiddenMemberAndOneDisparitionShowsThemAll) {
    manager.doApparition(*shop);
    EXPECT_EQ(gameOver->stateType(), LuUcAStateType::dissapeared);  // hidden at once, without events
    EXPECT_FALSE(gameOver->visible());
    EXPECT_DOUBLE_EQ(gameOver->x(), -100);
    EXPECT_EQ(shop->stateType(), LuUcAStateType::appears);
    // 30 frames outlast the 18-frame appearance, so the shop has appeared when options is asked
    // for and is remembered behind gameOver.
    stage.frames(30);
    EXPECT_EQ(manager.remembered(), (std::vector<std::shared_ptr<LuUcA>>{gameOver}));

    manager.doApparition(*options);
    EXPECT_EQ(shop->stateType(), LuUcAStateType::dissapeared);
    EXPECT_EQ(manager.remembered(), (std::vector<std::shared_ptr<LuUcA>>{gameOver, shop}));
    stage.frames(30);

    heard.clear();
    manager.doDisparition(*options);
    EXPECT_EQ(options->stateType(), LuUcAStateType::dissapears);
    for (auto* p : {&gameOver, &shop}) {
        EXPECT_EQ((*p)->stateType(), LuUcAStateType::appeared);
        EXPECT_TRUE((*p)->visible());
        EXPECT_DOUBLE_EQ((*p)->x(), 0);
    }
    EXPECT_TRUE(manager.remembered().empty());
    // The one event comes from options; the members shown again send none.
    EXPECT_EQ(heardTypes(), (Strings{DS}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].target, options.get());
    stage.frames(30);
    EXPECT_EQ(options->stateType(), LuUcAStateType::dissapeared);
}

TEST_F(ManagerTest, MembersOnTheMoveAreLeftAloneAndAnAppearedTargetAppearsFromItsHiddenLook) {
    shop->Appears();  // appearing, not appeared
    stage.frames(3);
    // gameOver is hidden and remembered although it is itself the target, then tweened in.
    manager.doApparition(*gameOver);
    EXPECT_EQ(manager.remembered(), (std::vector<std::shared_ptr<LuUcA>>{gameOver}));
    EXPECT_EQ(gameOver->stateType(), LuUcAStateType::appears);
    EXPECT_DOUBLE_EQ(gameOver->x(), -100);  // hidden first, then its appearance starts
    EXPECT_EQ(shop->stateType(), LuUcAStateType::appears);

    // A component outside the group is shown like any other.
    auto outsider = addPanel();
    outsider->SetHideProperties();
    // Lets gameOver and the shop both finish appearing, so the next apparition hides the two. The
    // list is not filtered for duplicates: it grows from 1 to 3.
    stage.frames(30);
    manager.doApparition(*outsider);
    EXPECT_EQ(outsider->stateType(), LuUcAStateType::appears);
    EXPECT_EQ(manager.remembered().size(), 3u);  // gameOver again, and the shop, which had appeared
}
