/*
 * Plays the options panel through taps and key events and checks the effects on the profile's
 * settings, the playing sounds, the save file and the analytics lines. Most checks follow one
 * pattern: open the panel, call listen() to mark the button sounds, tap, then ask heard() at which
 * volume a sound started. Settings change in memory at once but reach the disk only when the
 * closing slide has ended. The code tab must be selected before a code is entered, and the profile
 * carries coins and used codes from one table row to the next.
 */
#include "game/Com/Ui/Uca/Option/UcaOption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "platform/physics/Version.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/NativeStage.h"
#include "tests/game/Com/Ui/Uca/MenuPanelFixture.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

namespace {

using Ludora::LuUcAStateType;

class UcaOptionTest : public test::MenuPanelTest {
  protected:
    Vx::UcaOption& panel() { return *world->ucOption; }
    Vx::GameSettings& settings() { return *profile().gameSettings; }
    // Sends the whole text as a single input event to the stage, not to a field, so a field must
    // hold the focus beforehand.
    void type(const std::string& text) {
        runtime::TextInputEvent e(text);
        Ludora::LuLudora::flashStage()->dispatchEvent(e);
    }
    void pressReturn() {
        runtime::KeyboardEvent e(runtime::events::KeyDown, runtime::keys::Enter);
        Ludora::LuLudora::flashStage()->dispatchEvent(e);
    }
    // The code tab shown, the field focused by a tap, the text typed, then the return key.
    void enterCode(const std::string& text) {
        // The tap is needed on each call, because validating a code takes the focus away from the
        // field.
        tap(panel().listCheatCode().input());
        type(text);
        pressReturn();
    }
};

TEST_F(UcaOptionTest, TheVolumeRowsStandOnTheCardOfTheShopsRows) {
    open(panel());
    // Rendered at 800 by 450 with scale 1, so the stage coordinates of the bounds below can be
    // used directly as pixel positions.
    uitest::Surface s(display::renderToSurface(*world, 800, 450, 1));
    Vx::ListSound& list = panel().listSound();
    for (Vx::SoundRow* row : std::initializer_list<Vx::SoundRow*>{&list.soundFx(), &list.soundAmb()}) {
        const display::Rectangle card = row->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(card.width, 460);
        EXPECT_DOUBLE_EQ(card.height, 122);
        // Below the icon and below the bar: the opaque dark grey of a shop card, not a lighter wash.
        for (double dx : {4.0, 110.0})
            EXPECT_EQ(
                uitest::rgb(s.get(), static_cast<int>(card.x + dx), static_cast<int>(card.bottom() - 4)),
                0x333333u)
                << dx;
    }
}

TEST_F(UcaOptionTest, VolumeStepsStayWithinTheirBoundsAndPlayAtTheEffectsVolume) {
    struct Case {
        const char* name;
        bool effectsRow, plus;
        double sfx, amb;  // before
        int presses;
        double after;
        const char* sound;
        double heardAt;
    };
    // One press moves a volume by 0.2 within 0 to 1. Taking 0.2 from 1 five times in floating
    // point leaves a tiny remainder, yet exactly 0 is expected. The button sound uses the effects
    // volume after the press, whichever row was tapped: effects at 0.2 less one step are heard at
    // 0, while the ambience row is heard at the untouched 0.8.
    const Case cases[] = {
        {"plus at 1 keeps 1", true, true, 1, 0.4, 1, 1, "Bt_In_Mp3_Sfx", 1},
        {"minus at 0 keeps 0", false, false, 0.8, 0, 1, 0, "Bt_Out_Mp3_Sfx", 0.8},
        {"0.4 less twice is 0", false, false, 0.8, 0.4, 2, 0, "Bt_Out_Mp3_Sfx", 0.8},
        {"0.8 plus once is 1", true, true, 0.8, 0.4, 1, 1, "Bt_In_Mp3_Sfx", 1},
        {"1 less five times is 0", true, false, 1, 0.4, 5, 0, "Bt_Out_Mp3_Sfx", 0},
        {"silent effects mute the ambience row", false, true, 0, 0.4, 1, 0.6, "Bt_In_Mp3_Sfx", 0},
        {"the effects row plays at the volume just set", true, false, 0.2, 0.4, 1, 0, "Bt_Out_Mp3_Sfx", 0},
    };
    open(panel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the profile while the panel stays open, so a press has to start
        // from the current setting and not from a value remembered at opening.
        settings().VolumeSfx = c.sfx;
        settings().VolumeAmb = c.amb;
        Vx::SoundRow& row = c.effectsRow ? static_cast<Vx::SoundRow&>(panel().listSound().soundFx())
                                         : static_cast<Vx::SoundRow&>(panel().listSound().soundAmb());
        for (int i = 0; i < c.presses; ++i) {
            // Marked again before each press, so heard() reports the last press and not an earlier
            // one.
            listen();
            tap(c.plus ? row.btPlus() : row.btMinus());
        }
        EXPECT_DOUBLE_EQ(c.effectsRow ? settings().VolumeSfx : settings().VolumeAmb, c.after);
        EXPECT_DOUBLE_EQ(row.bar().value(), c.after);
        // A sound started at volume 0 differs here from one that never started: the latter gives
        // no value and fails the comparison, even where 0 is expected.
        EXPECT_EQ(heard(c.sound), c.heardAt);
    }
}

TEST_F(UcaOptionTest, EachRowReLevelsThePlayingSoundsOfItsKindOnly) {
    auto ambience = world->assetGame->GetSfx("Hamb01_Mp3_Amb");
    auto engine = world->assetGame->GetSfx("Plane_JetLooped_Mp3_Sfx");
    // The two loops start at the levels the fresh profile has for ambience and effects, so one
    // step down gives 0.2 and 0.6. The other kind is checked after each tap to show that it did
    // not move.
    ambience->loop(0.4);
    engine->loop(0.8);
    open(panel());
    tap(panel().listSound().soundAmb().btMinus());
    EXPECT_DOUBLE_EQ(ambience->volume(), 0.2);
    EXPECT_DOUBLE_EQ(engine->volume(), 0.8);
    tap(panel().listSound().soundFx().btMinus());
    EXPECT_DOUBLE_EQ(engine->volume(), 0.6);
    EXPECT_DOUBLE_EQ(ambience->volume(), 0.2);
}

TEST_F(UcaOptionTest, ChangesReachTheSaveFileOnlyOnceThePanelHasClosed) {
    open(panel());
    // Reading the lines also empties them, which lets the last check of the test show that neither
    // the volume button nor the close button sent anything.
    EXPECT_EQ(sent(), (fakes::Calls{"view Home>Option"}));
    // Once the file is removed, its mere existence later proves that a save took place.
    std::filesystem::remove(Vx::Bll::SaveFilePath());
    tap(panel().listSound().soundAmb().btPlus());
    EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
    listen();
    tap(panel().btClose());
    EXPECT_EQ(heard("Bt_Out_Mp3_Sfx"), 0.8);
    // The 0.3 s slide takes 18 frames. After 17 the panel is still disappearing and nothing is
    // written; the next frame ends the slide and saves.
    frames(17);
    EXPECT_EQ(panel().stateType(), LuUcAStateType::dissapears);
    EXPECT_FALSE(std::filesystem::exists(Vx::Bll::SaveFilePath()));
    frames(1);
    EXPECT_EQ(panel().stateType(), LuUcAStateType::dissapeared);
    EXPECT_DOUBLE_EQ(Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath()).gameSettings->VolumeAmb, 0.6);
    EXPECT_TRUE(sent().empty());  // the close button sends no click
}

TEST_F(UcaOptionTest, AFailedSaveStillClosesThePanel) {
    open(panel());
    std::filesystem::remove(Vx::Bll::SaveFilePath());
    // A directory with something inside now stands where the save file belongs, so writing the
    // file must fail.
    std::filesystem::create_directories(Vx::Bll::SaveFilePath() + "/blocked");
    tap(panel().btClose());
    frames(20);
    EXPECT_EQ(panel().stateType(), LuUcAStateType::dissapeared);
    EXPECT_FALSE(panel().visible());
    EXPECT_TRUE(std::any_of(harness->trace.begin(), harness->trace.end(), [](const std::string& l) {
        return l.find("[Error];[UcaOption];") != std::string::npos;
    }));
    // Removes the directory with its content, so that later tests can save at this path again.
    std::filesystem::remove_all(Vx::Bll::SaveFilePath());
}

TEST_F(UcaOptionTest, ATabShowsOnlyItsListAndIsStillSelectedWhenThePanelReopens) {
    open(panel());
    ASSERT_EQ(panel().lists().size(), 3u);
    // Starting from tab 0, both steps are real changes of tab. Ending on 1 leaves a selection
    // other than the first for the reopening check below.
    for (int tab : {2, 1}) {
        listen();
        tap(*panel().tabBar().tab(static_cast<std::size_t>(tab)));
        EXPECT_EQ(heard("Bt_In_Mp3_Sfx"), 0.8);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panel().lists()[static_cast<std::size_t>(i)]->visible(), i == tab);
    }
    listen();
    tap(*panel().tabBar().tab(1));  // already selected
    // No value means that the sound was not started at all, as opposed to started silently.
    EXPECT_EQ(heard("Bt_In_Mp3_Sfx"), std::nullopt);
    tap(panel().btClose());
    frames(20);
    open(panel());
    EXPECT_EQ(panel().tabBar().selectedIndex(), 1);
    EXPECT_TRUE(panel().lists()[1]->visible());
    EXPECT_EQ(world->sceneContext().viewName, "Option");
}

TEST_F(UcaOptionTest, ACodeIsRedeemedOnceInAnyLetterCaseAndAnalyticsNeverSeesTheText) {
    auto play = std::make_shared<fakes::PlayGames>();
    play->signedInFlag = true;
    services::Providers::install(std::static_pointer_cast<services::GooglePlayGames>(play));
    onPlatform("AND");
    Vx::GameBackendService::Create("GooglePlay");
    // Links the game's name for the achievement to the service's own id, which is the one the fake
    // records when it is unlocked.
    Vx::GameBackendService::Init({}, {{"achievementCheater", "gp_cheater"}});
    int coinEvents = 0;
    // The profile's dispatcher outlives the test: the listener goes with this guard.
    auto listening = std::make_shared<int>(0);
    Vx::GlobalProperties::player->objEvtDispatcher.addEventListener(
        "OnCoinsValueChanged", [&](runtime::Event&) { ++coinEvents; }, listening);
    struct Case {
        std::string typed;
        const char* sound;
        double coins;
        std::vector<std::string> used;
        bool valid;
    };
    // The rows build on each other, so their order matters: coins and used codes are running
    // totals. The first code brings 3000, the second adds 1000 to make 4000, and a repeat in other
    // letter case changes nothing. Used codes are kept in capitals, and a trailing "!" is enough
    // for a refusal.
    const Case cases[] = {
        {"skyIsThelimit", "Bt_Buy_Mp3_Sfx", 3000, {"SKYISTHELIMIT"}, true},
        {"SKYISTHELIMIT", "Bt_Lock_Mp3_Sfx", 3000, {"SKYISTHELIMIT"}, false},
        {"", "Bt_Lock_Mp3_Sfx", 3000, {"SKYISTHELIMIT"}, false},
        {"FULMIXRUSH!", "Bt_Lock_Mp3_Sfx", 3000, {"SKYISTHELIMIT"}, false},
        {"FulmixRush", "Bt_Buy_Mp3_Sfx", 4000, {"SKYISTHELIMIT", "FULMIXRUSH"}, true},
        {"fulmixrush", "Bt_Lock_Mp3_Sfx", 4000, {"SKYISTHELIMIT", "FULMIXRUSH"}, false},
    };
    open(panel());
    tap(*panel().tabBar().tab(1));
    // Discards the lines from opening the panel and choosing the tab, so each case sees only its
    // own event.
    sent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int eventsBefore = coinEvents;
        play->calls.clear();
        listen();
        enterCode(c.typed);
        EXPECT_EQ(heard(c.sound), 0.8);
        EXPECT_EQ(profile().current_NbCoins, c.coins);
        EXPECT_EQ(*profile().vecCheatCodesUsed, c.used);
        // An accepted code announces the new coin total exactly once, and a refused one stays
        // silent.
        EXPECT_EQ(coinEvents - eventsBefore, c.valid ? 1 : 0);
        EXPECT_EQ(play->calls, c.valid ? fakes::Calls{"unlock gp_cheater"} : fakes::Calls{});
        // The field is emptied and loses the focus whether the code was accepted or refused.
        EXPECT_EQ(panel().listCheatCode().input().text(), "");
        EXPECT_FALSE(panel().listCheatCode().input().hasFocus());
        const fakes::Calls calls = sent();
        const std::string validity = c.valid ? "Valid" : "NotValid";
        EXPECT_EQ(calls, (fakes::Calls{"event CheatCodes/" + validity + "/" + validity}));
        // Both sides are lowered before the search, so the typed code would be found in an
        // analytics line in whatever letter case it was sent.
        std::string lowered = c.typed;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        for (const std::string& line : calls) {
            std::string l = line;
            std::transform(l.begin(), l.end(), l.begin(), [](unsigned char ch) { return std::tolower(ch); });
            // An empty text is found at position 0 of every string, so the search would fail for
            // the empty entry without meaning anything.
            if (!lowered.empty()) {
                EXPECT_EQ(l.find(lowered), std::string::npos) << line;
            }
        }
    }
}

TEST_F(UcaOptionTest, TheFieldTakesTwentyCharactersAndLosingTheFocusDoesNotValidate) {
    open(panel());
    tap(*panel().tabBar().tab(1));
    auto& input = panel().listCheatCode().input();
    tap(input);
    ASSERT_TRUE(input.hasFocus());
    type("FULMIXRUSH");
    tapAt(400, 420);  // below the card, on the panel's body
    EXPECT_FALSE(input.hasFocus());
    EXPECT_EQ(input.text(), "FULMIXRUSH");
    // The text left in the field is a valid code, so coins still at 0 show that losing the focus
    // did not redeem it.
    EXPECT_EQ(profile().current_NbCoins, 0);
    EXPECT_TRUE(profile().vecCheatCodesUsed->empty());
    tap(input);
    // Sends 26 letters in one event. Whether they join the ten characters already there or replace
    // them, the field must stop at 20.
    type("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(input.text().size(), 20u);
}

TEST_F(UcaOptionTest, TheCodeTabSetsTheTextInputsStyleOfThePlatform) {
    struct Case {
        const char* platform;
        const char* returnKey;
        const char* keyboard;
    };
    for (const Case& c : {Case{"LNX", "next", "contact"}, Case{"IOS", "next", "contact"},
                          Case{"AND", "default", "default"}}) {
        SCOPED_TRACE(c.platform);
        onPlatform(c.platform);
        // The default style is shared by all text inputs, so it is emptied to keep the previous
        // platform's values from passing for this one's.
        ui::TextInput::defaultStyle() = {};
        // Built on its own, after the platform is set, because the style is expected to be in
        // place as soon as the tab is constructed.
        Vx::ListCheatCode tab(526, 394, world->assetGame.get());
        const ui::TextEditorStyle& style = tab.input().style();
        EXPECT_EQ(style.fontName, "OpenSansRegular");
        EXPECT_EQ(style.fontSize, 30);
        EXPECT_EQ(style.color, 0x333333u);
        EXPECT_EQ(style.returnKeyLabel, c.returnKey);
        EXPECT_EQ(style.softKeyboardType, c.keyboard);
    }
}

TEST_F(UcaOptionTest, TheInformationLinesNameTheVersionsAndTheGameServiceOfThePlatform) {
    runtime::NativeApplication::instance().setDescriptor(
        "<application "
        "xmlns=\"urn:volantrix:application:1\"><versionNumber>2.4.1</versionNumber></application>");
    Ludora::StorageDataManager::Save(Vx::PlayerSavData_1_2_0_0{}, Vx::Bll::SaveFilePath());
    profile() = Vx::Player::loadPlayerData(Vx::Bll::SaveFilePath());
    ASSERT_TRUE(profile().Migration_isMigratedBackup);
    struct Case {
        const char* platform;
        const char* gameService;  // null: no line
    };
    for (const Case& c : {Case{"LNX", nullptr}, Case{"WIN", nullptr},
                          Case{"AND", "Google Play Games services"}, Case{"IOS", "Game Center"}}) {
        SCOPED_TRACE(c.platform);
        onPlatform(c.platform);
        const std::vector<std::string> lines = Vx::ListInfo::AppInfoLines();
        // Guards the fixed positions read below, which would otherwise run past the end of a short
        // list.
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "== Application");
        EXPECT_EQ(lines[1], "   AppVersion: 2.4.1");
        EXPECT_EQ(lines[2], "   DataVersion_Vn: 1.3.0.0");
        EXPECT_EQ(lines[3], "== Powered by :");
        // The framework's lines, the physics engine's completed with the version of the library.
        const auto framework = Ludora::LuLudora::versionfullDescription();
        const std::string engine = std::string(physics::kEngineName) + ": ";
        for (std::size_t i = 0; i < framework.size(); ++i) {
            // The framework lists the physics engine with an empty version. That entry is left out
            // here and checked separately below, with the version number filled in.
            if (framework[i] != engine) {
                EXPECT_EQ(lines[5 + i], "   " + framework[i]);
            }
        }
        const std::string version(physics::engineVersion());
        ASSERT_FALSE(version.empty());
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version[0]))) << version;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "   " + engine + version), 1) << version;
        // Index of the first line after the components: five opening lines, the framework's lines
        // and one blank. With 10 framework lines it is 16, the blank being at 15. Six lines
        // follow, or seven where the platform has a game service, whose line then stands at 21,
        // just before the last. The last line repeats the one at 16.
        const std::size_t components = 5 + framework.size() + 1;
        EXPECT_EQ(lines[components - 1], "");
        EXPECT_EQ(lines.size(), components + (c.gameService ? 7u : 6u));
        EXPECT_EQ(lines[components].rfind("   UI kit : ", 0), 0u);
        EXPECT_EQ(lines.back(), lines[components]);
        if (c.gameService) {
            EXPECT_EQ(lines[components + 5].rfind(std::string("   ") + c.gameService + " : ", 0), 0u);
        }
    }
    // A team line is either a heading that begins with "==" or an entry indented by three spaces.
    for (const std::string& line : Vx::ListInfo::TeamInfoLines())
        if (line.rfind("==", 0) != 0) {
            EXPECT_EQ(line.rfind("   ", 0), 0u) << line;
        }
    // The application object is shared by the whole process, so the descriptor is emptied again
    // for the tests that follow.
    runtime::NativeApplication::instance().setDescriptor("");
}

TEST_F(UcaOptionTest, EveryTabLooksFinishedOverTheWorld) {
    open(panel());
    struct Case {
        const char* name;
        int tab;
    };
    for (const Case& c : {Case{"OptionSound", 0}, Case{"OptionCode", 1}, Case{"OptionInfo", 2}}) {
        SCOPED_TRACE(c.name);
        // Tab 0 is already selected when the panel opens for the first time, so it needs no tap.
        if (c.tab) tap(*panel().tabBar().tab(static_cast<std::size_t>(c.tab)));
        SDL_Surface* s = shot(c.name);
        const display::Rectangle frame = panel().getBounds(nullptr);
        // The panel stands 40 to the right of the centre of the 800-wide stage: a width of 600
        // would put its left edge at 140.
        EXPECT_NEAR(frame.x, (800 - frame.width) / 2 + 40, 1e-9);
        EXPECT_TRUE(uitest::isNear(s, static_cast<int>(frame.x) + 4, 4, 0x333333));  // header
        const display::Rectangle tab =
            panel().tabBar().tab(static_cast<std::size_t>(c.tab))->getBounds(nullptr);
        // Samples a point just inside the corner of the selected tab, which must have the red of a
        // selection.
        EXPECT_TRUE(uitest::isNear(s, static_cast<int>(tab.x) + 3, static_cast<int>(tab.y) + 3, 0xF2001F));
        SDL_FreeSurface(s);
    }
    // The loop has ended on the information tab, so scrolling its list to the end brings the
    // credits into the last picture.
    panel().listInfo().list().setVerticalScrollPosition(
        panel().listInfo().list().maxVerticalScrollPosition());
    EXPECT_GT(panel().listInfo().list().maxVerticalScrollPosition(), 0);  // the credits lie below the body
    SDL_FreeSurface(shot("OptionInfoCredits"));
}

}  // namespace
