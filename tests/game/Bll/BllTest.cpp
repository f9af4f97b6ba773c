#include "game/Bll/Bll.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/Bll/StartUpFixture.h"
#include "framework/Extension/FileStorage/LuFile.h"
#include "framework/Extension/FileStorage/LuFileSystem.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "platform/runtime/Files.h"

using test::StartUpTest;
using Vx::Bll;
using Vx::GlobalProperties;

namespace {
// Analytics, ads and the game service writing into one log, to see the start-up's order.
struct Log {
    std::vector<std::string> lines;
};
struct LoggingAds : fakes::Ads {
    // Not owned: the Log must outlive every call made on the fake that points to it.
    Log* log;
    explicit LoggingAds(Log* l) : log(l) {}
    void init(const std::string& a, const std::string& i) override {
        log->lines.push_back("ads init");
        fakes::Ads::init(a, i);
    }
    void enableTestDevices(const std::vector<std::string>& ids) override {
        log->lines.push_back("ads test devices");
        fakes::Ads::enableTestDevices(ids);
    }
    void loadInterstitial(const std::string& a, const std::string& i, bool show) override {
        log->lines.push_back("ads interstitial");
        fakes::Ads::loadInterstitial(a, i, show);
    }
};
struct LoggingAnalytics : fakes::Analytics {
    Log* log;
    explicit LoggingAnalytics(Log* l) : log(l) {}
    std::shared_ptr<services::AnalyticsTracker> createTracker(const std::string& id) override {
        log->lines.push_back("analytics");
        return fakes::Analytics::createTracker(id);
    }
};

// A pack whose shop data set is missing from the program.
class PackWithoutShop : public Vx::AssetGame {
public:
    PackWithoutShop() : AssetGame(1) {}

protected:
    std::optional<std::span<const std::uint8_t>> embeddedBytes(std::string_view member) const override {
        // Hides this one member and leaves the rest to the real pack, so a failed start can be put
        // down to the shop data alone.
        if (member == "DsConfigShop_Xml") return std::nullopt;
        return AssetGame::embeddedBytes(member);
    }
};

// Files whose writes all fail (a full or read-only disk).
struct FailingWrites : Ludora::LuFileSystem {
    bool Exists(const std::string& p) override { return runtime::files::exists(p); }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& p) override { return runtime::files::read(p); }
    // Fails by its return value alone and leaves the error string untouched. Reads above still go
    // to the real disk.
    bool WriteDurably(const std::string&, std::span<const std::uint8_t>, std::string*) override { return false; }
    bool Rename(const std::string&, const std::string&, std::string*) override { return false; }
};
}  // namespace

TEST_F(StartUpTest, FirstStartWritesTheNewProfileBeforeThePackAndSendsTheStoreOrigin) {
    auto analytics = std::make_shared<fakes::Analytics>();
    services::Providers::install(analytics);
    bool profileOnDiskWhenPackMade = false;
    // The hook is called while Bll is being constructed, so the file check inside it shows whether
    // the profile was saved before the pack was made.
    Bll::makeAssetPack = [&](int scale) {
        profileOnDiskWhenPackMade = runtime::files::exists(Bll::SaveFilePath());
        EXPECT_EQ(scale, 1);
        return std::make_shared<Vx::AssetGame>(scale);
    };
    auto hub = std::make_shared<Bll>();
    EXPECT_TRUE(hub->startedCompletely());
    EXPECT_TRUE(profileOnDiskWhenPackMade);
    // Read back from disk, to be held against the profile in memory: the store marker must be in
    // the latter and not in the former.
    auto stored = Vx::Player::loadPlayerData(Bll::SaveFilePath());
    ASSERT_TRUE(stored.gameSettings);
    EXPECT_EQ(stored.gameSettings->scaleFactorTexture, 1);
    EXPECT_EQ(stored.gameSettings->particule, 1);
    // The marker is in memory only: a run that ends before a save sends the event again.
    const auto& actions = *profile().vecActionRealised;
    EXPECT_NE(std::find(actions.begin(), actions.end(), "StoreDlTraceGooglePlay"), actions.end());
    EXPECT_FALSE(stored.vecActionRealised && !stored.vecActionRealised->empty());
    auto storeEvents = std::count_if(analytics->calls.begin(), analytics->calls.end(), [](const std::string& c) {
        return c.find("GooglePlay") != std::string::npos && c.find("unk") != std::string::npos;
    });
    EXPECT_EQ(storeEvents, 1);
    // The player points at the hub's own map and has no copy, so the catalogue is valid only as
    // long as this hub lives.
    EXPECT_EQ(GlobalProperties::player->shopCatalogue, &hub->dicoDataSet().dicoConfConfigShop);
    EXPECT_EQ(hub->dicoDataSet().dicoConfConfigShop.size(), 27u);
    EXPECT_EQ(hub->dicoDataSet().dicoConfIMoveable.size(), 29u);

    // Nothing was saved since the marker was set, so the second start does not find it and sends
    // again. The fake still holds the calls of the first start, hence a total of 2.
    GlobalProperties::player.reset();
    Bll again;
    EXPECT_EQ(std::count_if(analytics->calls.begin(), analytics->calls.end(),
                            [](const std::string& c) { return c.find("GooglePlay") != std::string::npos; }),
              2);
}

TEST_F(StartUpTest, ServicesStartInTheirOrderAndDebugBuildsRegisterTestDevices) {
    Log log;
    auto ads = std::make_shared<LoggingAds>(&log);
    auto analytics = std::make_shared<LoggingAnalytics>(&log);
    services::Providers::install(ads);
    services::Providers::install(analytics);
    // Has to be set before the Bll is constructed, because the start-up decides then whether to
    // register test devices.
    Vx::GlobalConf::isProdVersion(false);
    Bll hub;
    // The interstitial units are only stored here; the first preload comes from a screen.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"analytics", "ads init", "ads test devices"}));
    log.lines.clear();
    Vx::GlobalConf::isProdVersion(true);
    GlobalProperties::player.reset();
    Bll production;
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "ads test devices"), 0);
}

TEST_F(StartUpTest, DayCounterStepsAtExactlyOneDayAndReportsFromTheSecondStep) {
    { Bll first; }  // creates the profile: day 0, counted from now
    struct Case {
        double sinceStart;  // ms after the first start
        int day;
        bool cleared;
    };
    // A day is 24 * 60 * 60 * 1000 = 86,400,000 ms. One millisecond less is still day 0, and one
    // less than two days is still day 1. Reaching day 1 clears nothing; reaching day 2 sets the
    // daily counters to 0. The rounds build on one stored profile, so the times must ascend.
    const Case cases[] = {{86'399'999, 0, false}, {86'400'000, 1, false}, {2 * 86'400'000.0 - 1, 1, false},
                          {2 * 86'400'000.0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceStart);
        // The previous hub is gone, but the global player it filled is still there and can be
        // edited. The counters are set again in every round, so that a 0 can only come from the
        // start that follows.
        auto& stats = profile().dicLevelData["Survival_Fulmix"];
        stats.Daily_NbGamePlayed = 4;
        stats.Total_NbGamePlayed = 9;
        profile().session->Daily_nbCoinGifted = 5;
        Ludora::StorageDataManager::Save(profile(), Bll::SaveFilePath());
        // Without the reset the next start could go on using the profile in memory instead of the
        // one just saved.
        GlobalProperties::player.reset();
        now = test::kNow + c.sinceStart;
        Bll hub;
        EXPECT_EQ(profile().session->nbDayPlayedGame, c.day);
        const auto& fulmix = profile().dicLevelData.at("Survival_Fulmix");
        EXPECT_EQ(fulmix.Daily_NbGamePlayed, c.cleared ? 0 : 4);
        EXPECT_EQ(fulmix.Total_NbGamePlayed, 9);
        EXPECT_EQ(profile().session->Daily_nbCoinGifted, c.cleared ? 0 : 5);
    }
}

TEST_F(StartUpTest, AFailedFirstSaveDoesNotStopTheStartUp) {
    FailingWrites failing;
    Ludora::LuFile::SetFileSystem(&failing);
    Bll hub;
    // LuFile was given only the address of failing, so it is taken out again before the object
    // goes out of scope.
    Ludora::LuFile::SetFileSystem(nullptr);
    EXPECT_TRUE(hub.startedCompletely());
    EXPECT_TRUE(traced("the new profile could not be saved"));
    EXPECT_FALSE(hub.dicoDataSet().dicoConfConfigShop.empty());
    EXPECT_TRUE(hasStoreMarker());  // the steps after the save ran
}

TEST_F(StartUpTest, AMissingDataSetStopsTheStartUpWithAClearMessage) {
    Bll::makeAssetPack = [](int) { return std::make_shared<PackWithoutShop>(); };
    // The start-up must do both: throw to its caller and ask the application to exit.
    EXPECT_THROW(Bll{}, std::exception);
    EXPECT_TRUE(traced("Volantrix cannot start"));
    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
    ASSERT_TRUE(GlobalProperties::player);  // the profile was in place before the pack
    EXPECT_FALSE(hasStoreMarker());         // nothing after the pack ran
}

TEST_F(StartUpTest, ABackupWithoutItsMainFileIsTheReturningPlayersProfileAndOutlivesTheNextSaves) {
    {
        Bll first;
        GlobalProperties::player->playerSavData.current_NbCoins = 1234;
        first.SavPlayerdata_Local();
    }
    const std::string path = Bll::SaveFilePath();
    const std::string backup = Ludora::StorageDataManager::BackupPath(path);
    // The rename replaces any backup already there, so the only copy left is the one with 1234
    // coins.
    std::filesystem::rename(path, backup);  // the main file deleted by hand, its last copy left
    GlobalProperties::player.reset();
    Bll again;
    EXPECT_EQ(profile().current_NbCoins, 1234);
    EXPECT_TRUE(traced("vx.sav is missing"));
    // Saved twice because a save can turn the present main file into the backup. The coins must
    // come through in both files, whichever copy each save moved.
    again.SavPlayerdata_Local();
    again.SavPlayerdata_Local();
    EXPECT_EQ(Vx::Player::loadPlayerData(backup).current_NbCoins, 1234);
    EXPECT_EQ(Vx::Player::loadPlayerData(path).current_NbCoins, 1234);
}
