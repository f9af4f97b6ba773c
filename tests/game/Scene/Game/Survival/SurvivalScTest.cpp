// The survival scene: its level's generator and context, the tutorial before the first game, the
// HUD with the game-over screen and the panels, the continue and the coin drops.
#include <gtest/gtest.h>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Debug/DebugConsole.h"
#include "framework/Debug/LuConsole.h"
#include "framework/Enums/LudoraEnums.h"
#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/Com/Ui/Uc/Debug/UcGameSimuDbg.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uc/InGame/UcInGame.h"
#include "game/Com/Ui/Uc/InGame/UcTouchPad.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Mode/Survival/FulmixMode.h"
#include "game/Gll/GameMaster/Mode/Survival/SpaceMode.h"
#include "game/Gll/GameMaster/Mode/Survival/TwisterMode.h"
#include "tests/game/Scene/Game/Survival/SurvivalFixture.h"

namespace {

using Ludora::LuUcAStateType;

class SurvivalScTest : public test::SurvivalTest {
  protected:
    // Looks the generator up by pointer in the scene's list of managed objects; the tests use this
    // to tell whether the waves have been handed to the scene.
    bool generatorRegistered() const {
        const auto& list = *game->iSceneManagableObjects;
        return std::find(list.begin(), list.end(), game->survivalMode) != list.end();
    }
    Ludora::Sfx& ambience() { return *game->assetGame->GetSfx("Hamb01_Mp3_Amb"); }
    // The pool keeps its dead objects too, so its size would not tell how many missiles are in
    // play.
    int aliveMissiles() const {
        int n = 0;
        for (const auto& o : game->_poolMissile->iPoolableObjects()) n += o->isAlive();
        return n;
    }
};

// The three casts together require that a level's generator is of its own type and neither of the
// others, so deriving one mode from another would fail here. Wrapping the name in `std::string`
// makes the comparison one of text, not of pointers.
TEST_F(SurvivalScTest, EachLevelHasItsGeneratorContextAndBackgroundAndBecomesTheLastPlayed) {
    for (const char* level : {"Fulmix", "Twister", "Space"}) {
        SCOPED_TRACE(level);
        const std::string full = "Survival_" + std::string(level);
        auto& g = enterGame(level);
        EXPECT_EQ(g.sceneContext().sceneType, "Survival");
        EXPECT_EQ(g.sceneContext().gamePartyContext->GetFullName(), full);
        EXPECT_EQ(*profile().lastPlayedFullNameLevel, full);
        EXPECT_EQ(g.backgroudType, full);
        const auto* generator = g.survivalMode.get();
        EXPECT_EQ(dynamic_cast<const Vx::FulmixMode*>(generator) != nullptr, level == std::string("Fulmix"));
        EXPECT_EQ(dynamic_cast<const Vx::TwisterMode*>(generator) != nullptr,
                  level == std::string("Twister"));
        EXPECT_EQ(dynamic_cast<const Vx::SpaceMode*>(generator) != nullptr, level == std::string("Space"));
    }
}

// 16 and 15 sit on either side of the limit. No frame is run after entering, so the panel chosen
// is still in `appears`, the opening state, while the other stays gone.
TEST_F(SurvivalScTest, TheTutorialShowsBeforeTheFirstGameOnlyUpTo15FinishedGames) {
    for (int played : {16, 15}) {
        SCOPED_TRACE(played);
        enterGame("Twister", played);
        const bool tuto = played <= 15;
        EXPECT_EQ(game->ucaTuto->stateType(), tuto ? LuUcAStateType::appears : LuUcAStateType::dissapeared);
        EXPECT_EQ(game->uiInGame->stateType(), tuto ? LuUcAStateType::dissapeared : LuUcAStateType::appears);
        // The waves and the ambience are both held back while the tutorial is up.
        EXPECT_EQ(generatorRegistered(), !tuto);
        EXPECT_EQ(ambience().playing(), !tuto);
    }
}

TEST_F(SurvivalScTest, NoWaveComesDuringTheTutorialAndTheGameStartsFromZeroOnceItHasGone) {
    enterGame("Fulmix", 0);
    // Far longer than the 90 frames in which the first wave arrives once the tutorial is
    // dismissed, so a generator left running would show up here.
    frames(240);
    EXPECT_EQ(mode().nbWaveTot(), 0);
    EXPECT_EQ(aliveMissiles(), 0);
    EXPECT_FALSE(game->uiInGame->visible());
    game->ucaTuto->Dissapears();
    frames(30);
    ASSERT_EQ(game->ucaTuto->stateType(), LuUcAStateType::dissapeared);
    // The 240 frames spent in the tutorial must not count; only the time since it went may be on
    // the clock.
    EXPECT_LT(game->counterTime.elapsedMilliseconds(), 500u) << "the party clock started again";
    // The HUD may still be opening or already be open at this point, so only its absence is ruled
    // out.
    EXPECT_NE(game->uiInGame->stateType(), LuUcAStateType::dissapeared);
    EXPECT_TRUE(generatorRegistered());
    frames(60);
    EXPECT_EQ(mode().nbWaveTot(), 1);
}

TEST_F(SurvivalScTest, ARetryNeverShowsTheTutorialAgainAndRegistersTheGeneratorOnce) {
    enterGame("Fulmix", 0);
    game->ucaTuto->Dissapears();
    frames(30);
    // Two restarts in a row, since adding the generator again without checking would leave it in
    // the list more than once and its waves would be advanced more than once.
    game->Restart();
    game->Restart();
    EXPECT_EQ(game->ucaTuto->stateType(), LuUcAStateType::dissapeared);
    const auto& list = *game->iSceneManagableObjects;
    EXPECT_EQ(std::count(list.begin(), list.end(), game->survivalMode), 1);
}

// A value splits into value / 3 triples and value % 3 singles: 7 gives two triples and one single,
// and 2 stays below a triple and gives two singles.
TEST_F(SurvivalScTest, ACoinDropIsAsManyTripleCoinsAsFitAndSingleCoinsForTheRest) {
    struct Case {
        int value, triples, singles;
    };
    enterGame("Fulmix");
    for (const Case& c : {Case{1, 0, 1}, Case{2, 0, 2}, Case{3, 1, 0}, Case{7, 2, 1}, Case{12, 4, 0}}) {
        SCOPED_TRACE(c.value);
        // Coins of the previous case would otherwise still be alive and be counted with this drop.
        retireAll();
        game->placeCoin(c.value, c.value);
        const test::Wave w{0, alive()};
        // Both counters describe the latest drop and do not add up over drops: after the case of 2
        // the count is 2, not 3.
        EXPECT_EQ(game->nbCoin, c.value);
        EXPECT_EQ(game->nbcoins3xSc, c.triples);
        EXPECT_EQ(w.count("CollectableCoinx3"), c.triples);
        EXPECT_EQ(w.count("CollectableCoin"), c.singles);
        for (const test::Placed& p : w.placed) {
            EXPECT_EQ(p.state, 0);
            // The limits are inclusive and keep a margin of 32 inside a field of 800 by 450: 800 -
            // 32 = 768 and 450 - 32 = 418.
            EXPECT_TRUE(p.x >= 32 && p.x <= 768 && p.y >= 32 && p.y <= 418) << p.x << ", " << p.y;
        }
    }
}

// A child's appear and disappear events have the same types as the screen's own, so the type alone
// does not tell whose they are. The appear event is tried while the pad shows and the disappear
// event while it is hidden, the two moments when a mix-up would change the pad.
TEST_F(SurvivalScTest, TheTouchPadFollowsTheGameOverScreenButNotTheBlocksInsideIt) {
    enterGame("Fulmix");
    const Vx::UcTouchPad& pad = game->uiInGame->ucTouchPad();
    auto block = std::make_shared<display::Sprite>();
    game->ucGameOver->addChild(block);
    Ludora::LuUcAEvent blockAppears(Ludora::LuUcAEvent::ON_APPEAR_START, true);
    block->dispatchEvent(blockAppears);
    EXPECT_TRUE(pad.visible());
    game->ucGameOver->Appears();
    EXPECT_FALSE(pad.visible());
    Ludora::LuUcAEvent blockLeaves(Ludora::LuUcAEvent::ON_DISSAPEAR_START, true);
    block->dispatchEvent(blockLeaves);
    EXPECT_FALSE(pad.visible());
    frames(30);
    game->ucGameOver->Dissapears();
    // No frame is run first: the pad returns as soon as the screen starts to leave, not when it
    // has gone.
    EXPECT_TRUE(pad.visible());
}

// The HUD has to be fully open first, because the last check is that it is still `appeared`.
// Opening the shop only hides it; its state is not played backwards, so it is back at once when
// the shop closes.
TEST_F(SurvivalScTest, APanelOpenedThroughTheManagerHidesTheHudUntilItCloses) {
    enterGame("Fulmix");
    frames(30);
    ASSERT_EQ(game->uiInGame->stateType(), LuUcAStateType::appeared);
    game->luUcaManagerOneOfAllVisible.doApparition(*game->ucShop);
    EXPECT_FALSE(game->uiInGame->visible());
    frames(30);
    game->luUcaManagerOneOfAllVisible.doDisparition(*game->ucShop);
    EXPECT_TRUE(game->uiInGame->visible());
    EXPECT_EQ(game->uiInGame->stateType(), LuUcAStateType::appeared);
}

TEST_F(SurvivalScTest, AContinueBringsBackThePlaneTheAmbienceVolumeAndTheWaves) {
    enterGame("Fulmix");
    frames(30);
    // Taking away exactly the current life brings it to zero, whatever the plane started with, and
    // the frames after it let the loss play out.
    game->_plane->RemoveLife(game->_plane->life());
    frames(100);
    ambience().setVolume(0.2);  // as the game-over screen leaves it
    game->Continu();
    EXPECT_DOUBLE_EQ(ambience().volume(), profile().gameSettings->VolumeAmb);
    // A continue gives three lives at most and is capped by the plane: a maximum of 2 gives 2, a
    // maximum of 5 gives 3.
    EXPECT_EQ(game->_plane->life(), std::min(3, game->_plane->maxLife()));
    EXPECT_TRUE(game->continuIsUsed);
    frames(30);
    EXPECT_EQ(mode().nbWaveTot(), 1);
}

TEST_F(SurvivalScTest, TheSlowMotionHooksReachTheTouchPadOnceTheHudExists) {
    enterGame("Fulmix");
    frames(30);
    const Vx::UcTouchPad& pad = game->uiInGame->ucTouchPad();
    // The half must be touchable beforehand, or the check after `SetAnimSlowMow` would pass
    // without the hook doing anything.
    ASSERT_TRUE(pad.quadLeft()->touchable());
    game->SetAnimSlowMow();
    EXPECT_FALSE(pad.quadLeft()->touchable());
    EXPECT_FALSE(pad.quadRight()->touchable());
    game->RemoveAnimSlowMow();
    EXPECT_TRUE(pad.quadLeft()->touchable());
    EXPECT_TRUE(pad.quadRight()->touchable());
}

// The debug build's console: the scene, its space and the joystick on the scene; hooks 1 and 2
// show and hide the debug panel.
TEST_F(SurvivalScTest, TheConsoleActsOnTheSceneAndItsFirstTwoHooksShowAndHideTheDebugPanel) {
    // The old harness has to go before the new one is built. Assigning directly would construct
    // the second while the first was still alive, and both work on the same static framework.
    harness.reset();
    harness = std::make_unique<test::Harness>(
        1920, 1080, 800, 450, Ludora::EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO, true, 60,
        Ludora::EnumDebugMode::LUDORA);
    harness->ready();
    enterGame("Space");
    Ludora::DebugConsole* console = Ludora::LuConsole::debugConsole();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->sceneDebuged(), game.get());
    EXPECT_EQ(console->ObjectAttachedToJoystick(), game.get());
    EXPECT_EQ(console->physicSpace(), game->_physicSpaceCollision.get());
    EXPECT_FALSE(game->ucGameSimuDbg->visible());
    console->function01();
    EXPECT_TRUE(game->ucGameSimuDbg->visible());
    console->function02();
    EXPECT_FALSE(game->ucGameSimuDbg->visible());
    // These two are only required to leave the current scene in place.
    console->function03();
    console->functionBack();
    EXPECT_EQ(Ludora::LuLudora::scene(), game.get());
}

}  // namespace
