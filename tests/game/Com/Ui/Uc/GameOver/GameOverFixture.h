#pragma once
// The game-over screen of a survival game in the headless world: a world with a party of its level
// on stage, its game lost with given counters (the score posted as the wave generator posts it),
// taps through the stage, the ad service's stand-in at hand, and frames saved as pictures.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Bll/Bll.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "platform/display/Engine.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/Stage.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

using Ludora::LuUcAStateType;

class GameOverTest : public WorldTest {
  protected:
    static constexpr int kSlide = 18;  // frames of a 0.3 s move

    void SetUp() override {
        WorldTest::SetUp();
        ads = std::make_shared<fakes::Ads>();
    }

    // A survival world of the level on stage; no frame has run yet, no save file.
    void enterGame(const std::string& level = "Fulmix") {
        profile().lastPlayedFullNameLevel = "Survival_" + level;
        world = std::make_shared<World>(
            Vx::SceneContext{"Survival", "InGame", Vx::GamePartyContext{"Survival", level}});
        enter();
        std::filesystem::remove(Vx::Bll::SaveFilePath());  // so that `saved` tells what the screen wrote
    }
    // The game is lost with these counters; a score above the level's best becomes the best.
    void lose(const Vx::SceneCounter& counter) {
        world->currentSceneCounter = counter;
        Vx::GlobalProperties::player->SetGameScore(counter, *world->sceneContext().gamePartyContext);
    }
    static Vx::SceneCounter missiles(int avoided, int killed, int timePlayedMs = 30000) {
        Vx::SceneCounter c;
        c.NbMissileAvoided = avoided;
        c.NbMissileKilled = killed;
        c.Score_NbMissileAvoided = avoided;
        c.Score_NbMissileKilled = 2 * killed;
        c.TimePlayed = timePlayedMs;
        c.Score_CurrentSceneScore = avoided + 2 * killed;
        return c;
    }

    Vx::UcGameOver& gameOver() { return *world->ucGameOver; }
    Vx::UcaContinu& offer() { return *gameOver().ucaContinu; }
    Vx::UcaBottomButton& row() { return *gameOver().ucaBottomButton; }
    Vx::UcaScore& score() { return *gameOver().ucaScore; }
    Vx::UcGiftBar& giftBar() { return score().ucGiftBar(); }

    // The ad service of a phone; `ready`: an interstitial is loaded.
    void withAds(bool ready = false) {
        services::Providers::install(ads);
        Vx::AdMobIntestitialSwitch::IsReady = ready;
    }
    // The ad service's calls since the last look.
    fakes::Calls adCalls() {
        fakes::Calls c = ads->calls;
        ads->calls.clear();
        return c;
    }

    display::Stage& stage() { return Ludora::LuLudora::gpu()->stage(); }
    void tap(double x, double y) {
        stage().touchBegan(1, x, y);
        stage().touchEnded(1, x, y);
    }
    void tapOn(const display::DisplayObject& o) {
        const display::Rectangle b = o.getBounds(&stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::shared_ptr<Ludora::Sfx> sound(std::string_view name) { return world->assetGame->GetSfx(name); }
    void hush(std::string_view name) { sound(name)->stop(); }

    Vx::LevelData& levelData(const std::string& fullName = "Survival_Fulmix") {
        return profile().dicLevelData[fullName];
    }
    int gamesPlayed() { return Vx::GlobalProperties::player->getSuvivalGlobalLevelData().Total_NbGamePlayed; }
    bool saved() { return std::filesystem::exists(Vx::Bll::SaveFilePath()); }
    bool traced(const std::string& part) const {
        return std::any_of(harness->trace.begin(), harness->trace.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // The world as drawn at scale 1, saved beside the contact sheets.
    void snapshot(const std::string& name) {
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        std::filesystem::create_directories(VX_CONTACT_DIR);
        display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) / (name + ".png"));
        SDL_FreeSurface(shot);
    }

    std::shared_ptr<fakes::Ads> ads;
};

}  // namespace test
