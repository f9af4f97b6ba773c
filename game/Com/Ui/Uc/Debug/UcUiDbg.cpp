/*
 * Fills a debug tab with buttons whose actions do their work when pressed, not while the tab is
 * built. Actions that open a panel go through OnRunningScene, which looks up the scene in
 * GlobalProperties at the moment of the press. The others work on the global player, on Bll or on
 * a service, and need no scene. The profile in memory and the save file are separate states here:
 * EmptySavdata acts on both, DeleteSavdata on the file alone.
 */
#include "game/Com/Ui/Uc/Debug/UcUiDbg.h"

#include <filesystem>
#include <functional>

#include "framework/Debug/LuConsole.h"
#include "framework/Debug/LuLogger.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/Uc/GameOver/UcGameOver.h"
#include "game/Com/Ui/Uca/Gift/UcaGift.h"
#include "game/Com/Ui/Uca/Option/UcaOption.h"
#include "game/Com/Ui/Uca/Shop/UcaShop.h"
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"
#include "game/Dal/Com/Guarded.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {

constexpr std::string_view kSource = "UcUiDbg";

// Runs the action on the running game scene, when there is one.
std::function<void()> OnRunningScene(std::function<void(BaseGameSc&)> action) {
    // The scene pointer is read inside the returned function, so a button built under one scene
    // acts on whichever scene is current when it is pressed. With no current scene the press does
    // nothing.
    return [action = std::move(action)] {
        if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc) action(*scene);
    };
}

}  // namespace

UcUiDbg::UcUiDbg(BaseGameSc* /*scene*/) : UcDbgTab(0x999999) {
    AddButton("Shop",
              OnRunningScene([](BaseGameSc& s) { s.luUcaManagerOneOfAllVisible.doApparition(*s.ucShop); }));
    AddButton("Option",
              OnRunningScene([](BaseGameSc& s) { s.luUcaManagerOneOfAllVisible.doApparition(*s.ucOption); }));
    AddButton("GiftCoins", OnRunningScene([](BaseGameSc& s) {
                  s.luUcaManagerOneOfAllVisible.doApparition(
                      *s.ucGift, Reward{std::string(RewardType::Coins), kGiftCoins});
              }));
    AddButton("GiftShopItem", [] {});
    AddButton("Tuto", OnRunningScene([](BaseGameSc& s) { s.ucaTuto->Appears(); }));
    AddButton("GameOver", OnRunningScene(&UcUiDbg::OpenGameOver));
    AddButton("AddCoins", [] {
        if (GlobalProperties::player) GlobalProperties::player->AddCoins(kAddedCoins);
    });
    AddButton("EmptySavdata", &UcUiDbg::EmptySavdata);
    AddButton("DeleteSavdata", &UcUiDbg::DeleteSavdata);
    AddButton("LogOutFb", [] {
        if (auto social = services::supported(services::Providers::socialNetwork()))
            Guarded(kSource, [&] { social->logout(); });
    });
    AddButton("ResetRate", [] {
        if (auto rate = services::supported(services::Providers::ratePrompt()))
            Guarded(kSource, [&] { rate->resetConditions(); });
    });
    AddButton("TracRetentionDay", &UcUiDbg::TracRetentionDay);
}

void UcUiDbg::OpenGameOver(BaseGameSc& scene) {
    // The game-over screen settles a game of a level: a scene without one (home, sandbox) has
    // nothing for it to read.
    const auto& party = scene.sceneContext().gamePartyContext;
    // The level test comes second because it reads through the party; a null party must end the
    // check first.
    if (!party || party->level.empty()) {
        Ludora::LuConsole::Trace("GameOver: no game of a level in this scene");
        return;
    }
    scene.luUcaManagerOneOfAllVisible.doApparition(*scene.ucGameOver);
}

void UcUiDbg::EmptySavdata() {
    if (!GlobalProperties::player) return;
    // Memory is emptied before the write, so after a failed write the player runs on an empty
    // profile while the old file remains on disk.
    GlobalProperties::player->playerSavData = Player::createEmptyPlayerSavData();
    // A failed write is reported and the game goes on, as a button must not stop the frame.
    if (GlobalProperties::bll)
        Guarded(
            kSource, [] { GlobalProperties::bll->SavPlayerdata_Local(); }, GuardLog::Error,
            "EmptySavdata : ");
}

void UcUiDbg::DeleteSavdata() {
    std::error_code error;
    // With an error code, remove does not throw, and a file that is already absent counts as no
    // error. The profile in memory is left as it is, so a later save writes it out again.
    std::filesystem::remove(Bll::SaveFilePath(), error);
    if (error) Ludora::LuLogger::LogError("DeleteSavdata : " + error.message(), nullptr, kSource);
}

// Simulates one more day of play. From a new session the first press takes the count from 0 to 1
// if it starts at 0, and traces nothing; the second takes it to 2 and sends the retention
// statistic. The launch date is stamped after the trace.
void UcUiDbg::TracRetentionDay() {
    if (!GlobalProperties::player) return;
    auto& data = GlobalProperties::player->playerSavData;
    if (!data.session) data.session.emplace();
    data.session->nbDayPlayedGame += 1;
    if (data.session->nbDayPlayedGame > 1 && GlobalProperties::bll)
        GlobalProperties::bll->TraceRetentionStat();
    data.session->lastAppLaunchedDate = Ludora::LuDate{runtime::Clock::epochMilliseconds()};
}

}  // namespace Vx
