/*
 * Starts the game's services in a fixed order around one player profile, and gives the rest of the
 * game its save point. The profile is loaded or created first, since its settings choose the
 * texture scale of the asset pack; the pack then supplies the data sets and the ids for the game
 * service. Missing content ends the start with a fatal report, while other failures are logged.
 * Counting the day comes last and may send the previous day's figures before clearing them.
 */
#include "game/Bll/Bll.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <vector>

#include "framework/Debug/LuLogger.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "framework/LuTools/LuDevice.h"
#include "game/AssetPack/AssetGame.h"
#include "game/Bll/Model/DataSet/DsConfigRef.h"
#include "game/Bll/Model/Player/GiftLevelRules.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/SaveClassAliases.h"
#include "game/Com/Ui/Uc/Com/UcSaveNotice.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "game/Dal/Analytics/DayCounter.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Dal/Rate/RatePromptSetup.h"
#include "game/Dal/Social/FacebookApi.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Files.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
using Ludora::LuLogger;
using Ludora::LuMapper;

// Followed by the store type, it forms an entry in the player's list of done actions, so that the
// store origin is reported once for each store type and profile.
constexpr std::string_view kStoreMarker = "StoreDlTrace";

// Content the game ships with could not be read: nothing sensible can run without it.
class MissingContent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one XML member of the pack into a map keyed by the field named in key. Only a missing
// document or one without a root element is refused here, with MissingContent, which stops the
// start even when it comes from the achievement or leaderboard tables.
template <class R>
std::map<Ludora::LuMapKey, R> DataSet(Ludora::AbstractAssetEmb& pack, std::string_view member, std::string_view key) {
    std::shared_ptr<pugi::xml_document> xml = pack.GettXml(member);
    if (!xml || !xml->document_element()) throw MissingContent("the data set \"" + std::string(member) + "\" is empty");
    return LuMapper::XmlToDictionnary<R>(*xml, key);
}

// Internal name → the provider's id, or the internal name itself when there is no provider.
GameBackendService::IdMap ProviderIds(const std::map<Ludora::LuMapKey, DsConfigRef>& refs) {
    // Asked before GameBackendService::Init runs, because the ids built here are its arguments. A
    // provider other than the two named below also gets the internal names.
    const auto& provider = GameBackendService::gameBackEndProviderType();
    GameBackendService::IdMap ids;
    for (const auto& [key, ref] : refs) {
        if (provider && *provider == "GooglePlay") ids[ref.refInternal] = ref.refGoolePlay;
        else if (provider && *provider == "GameCenter") ids[ref.refInternal] = ref.refGameCenter;
        else ids[ref.refInternal] = ref.refInternal;
    }
    return ids;
}

// Dereferences without a check, so it may be called only once LoadOrCreateProfile has set the
// player.
Player& player() { return *GlobalProperties::player; }
}  // namespace

Bll::Bll() {
    // The steps depend on each other: the pack needs the profile's settings, StartGameService
    // reads from the pack, and the store origin and the day count send events after
    // GAnaliticsWrapper::Init. A step that throws skips all those after it, and startedCompletely_
    // is then not set to true.
    try {
        RegisterSaveClassAliases();
        LoadOrCreateProfile();
        BuildPackAndDataSets();
        globalisationService_ = GlobalisationService{};
        GAnaliticsWrapper::Init();
        StartAds();
        if (GlobalConf::DEBUG_LogOutAtStart) GameBackendService::LogOut();
        StartGameService();
        FacebookApi::Init(GlobalConf::FB_APPID_FACEBOOK, GlobalConf::FB_READ_PERMISSIONS);
        StartRatingAndStoreOrigin();
        CountDay();
        startedCompletely_ = true;
    } catch (const MissingContent& e) {
        // This handler has to stand before the general one: MissingContent is itself a
        // std::exception and would otherwise only be logged. Rethrowing makes the construction
        // fail, so no Bll exists without its content.
        const std::string message = std::string("Volantrix cannot start: ") + e.what();
        LuLogger::LogError(message, this);
        runtime::reportFatal(message);
        throw;
    } catch (const std::exception& e) {
        // The exception ends here, so the object is still constructed, with the remaining steps
        // left undone.
        LuLogger::LogError(e.what(), this);
    }
}

Bll::~Bll() = default;

// Gives an empty string when the storage folder is unknown. Loading then goes on with a new
// profile, and saving refuses to write.
std::string Bll::SaveFilePath() {
    const std::filesystem::path folder = runtime::Storage::applicationStorageDirectory();
    if (folder.empty()) return "";
    return (folder / std::string(GlobalConf::FILE_NAME_PALYER_DATA)).string();
}

void Bll::LoadOrCreateProfile() {
    const std::string path = SaveFilePath();
    // Either file makes a returning player: a backup alone must not be replaced by a new profile.
    if (!path.empty() && (runtime::files::exists(path) ||
                          runtime::files::exists(Ludora::StorageDataManager::BackupPath(path)))) {
        // An exception from the load goes up to the constructor, so it does not lead to a new
        // profile being saved over the existing files.
        GlobalProperties::player = std::make_shared<Player>(Player::loadPlayerData(path));
        return;
    }
    GlobalProperties::player = std::make_shared<Player>(Player::createEmptyPlayerSavData());
    auto& settings = player().playerSavData.gameSettings;
    if (!settings) settings.emplace();
    settings->scaleFactorTexture = 1;
    settings->particule = 1;
    // A first save that fails (a full or read-only disk) costs this run nothing: the profile is in
    // memory and the next save point tries again.
    try {
        SavPlayerdata_Local();
    } catch (const std::exception& e) {
        // The player has already been notified by then, as SavPlayerdata_Local reports the failure
        // before rethrowing it.
        LuLogger::LogError(std::string("the new profile could not be saved: ") + e.what(), this);
    }
}

void Bll::BuildPackAndDataSets() {
    const auto& settings = player().playerSavData.gameSettings;
    // Falls back to 1, the scale a new profile gets.
    const int scale = settings ? settings->scaleFactorTexture : 1;
    try {
        // When makeAssetPack is set, it supplies the pack in place of AssetGame; the data sets
        // below are read from whichever was made.
        assetGame_ = makeAssetPack ? makeAssetPack(scale) : std::make_shared<AssetGame>(scale);
        auto& pack = *assetGame_;
        dicoDataSet_.dicoConfIMoveable = DataSet<ConfIMoveable>(pack, "DsIMoveable_Xml", "entityType");
        dicoDataSet_.dicoConfITimeLifeable = DataSet<ConfITimeLifeable>(pack, "DsITimeLifeable_Xml", "entityType");
        dicoDataSet_.dicoConfConfigPlane = DataSet<ConfConfigPlane>(pack, "DsConfigPlane_Xml", "entityType");
        dicoDataSet_.dicoConfConfigShop = DataSet<ShopItem>(pack, "DsConfigShop_Xml", "idShopItem");
        dicoDataSet_.dicoConfDsILifeable = DataSet<ConfILife>(pack, "DsILifeable_Xml", "entityType");
        dicoDataSet_.dicoConfDsConfigInAppPurchase =
            DataSet<ItemInAppPurchase>(pack, "DsConfigInAppPurchase_Xml", "idInAppPurchase");
    } catch (const MissingContent&) {
        // Passed on unchanged to keep the message that names the data set.
        throw;
    } catch (const std::exception& e) {
        // Turned into MissingContent because the constructor treats only that type as fatal; a
        // plain exception would be logged and the start would end half done.
        throw MissingContent(std::string("the game's content is missing or damaged (") + e.what() + ")");
    }
    // A plain pointer into dicoDataSet_, so it must not be used after those tables are gone. It is
    // set only once every table above has loaded.
    player().shopCatalogue = &dicoDataSet_.dicoConfConfigShop;
}

void Bll::StartAds() {
    auto ads = services::supported(services::Providers::ads());
    // Without a supported provider the interstitials are not set up either.
    if (!ads) return;
    ads->init(std::string(GlobalConf::ANDROID_ADMOB_BANNER_ID), std::string(GlobalConf::IOS_ADMOB_BANNER_ID));
    // Test devices need both a build that is not for production and the debug flag.
    if (!GlobalConf::isProdVersion() && GlobalConf::DEBUG_AddMob_DebugMode)
        ads->enableTestDevices(ads->currentTestDeviceIds());
    AdMobIntestitialSwitch::InitInterstitial(GlobalConf::ANDROID_ADMOB_INTERSTITIAL_ID,
                                             GlobalConf::ANDROID_ADMOB_INTERSTITIAL_GIFT_ID,
                                             GlobalConf::IOS_ADMOB_INTERSTITIAL_ID,
                                             GlobalConf::IOS_ADMOB_INTERSTITIAL_GIFT_ID);
}

void Bll::StartGameService() {
    auto achievements = DataSet<DsConfigRef>(*assetGame_, "DsConfigAchivementRef_Xml", "refInternal");
    auto leaderboards = DataSet<DsConfigRef>(*assetGame_, "DsConfigLeaderboardRef_Xml", "refInternal");
    GameBackendService::Init(ProviderIds(leaderboards), ProviderIds(achievements));
}

void Bll::StartRatingAndStoreOrigin() {
    // Has its own handler so that a failure in rating or tracking does not keep the constructor
    // from reaching CountDay.
    try {
        RatePromptSetup::Start(GlobalConf::IOS_APP_ID);
        const std::string marker = std::string(kStoreMarker) + std::string(GlobalConf::storeType);
        auto& actions = player().playerSavData.vecActionRealised;
        if (!actions) actions.emplace();
        if (std::find(actions->begin(), actions->end(), marker) == actions->end()) {
            const char* platform = Ludora::LuDevice::isIOS() ? "IOS" : Ludora::LuDevice::isAndroid() ? "Android" : "unk";
            // Recorded before the event is sent, so a tracker that throws does not cause a second
            // report. The entry is only in memory here and reaches the disk with a later save.
            actions->push_back(marker);
            GAnaliticsWrapper::TrackEventStoreOriginDl(GlobalConf::storeType, platform);
        }
    } catch (const std::exception& e) {
        LuLogger::LogError(e.what(), this);
    }
}

void Bll::CountDay() {
    auto& data = player().playerSavData;
    if (!data.session) data.session.emplace();
    Session& session = *data.session;
    // Stays empty when no launch has been recorded, which is how CountDayStep learns of a first
    // launch.
    std::optional<double> last;
    if (session.lastAppLaunchedDate) last = session.lastAppLaunchedDate->time;
    const DayStep step = CountDayStep(runtime::Clock::epochMilliseconds(), last, session.nbDayPlayedGame);
    if (!step.counted) return;
    // Set before the report, because TraceRetentionStat sends this number less one: when the step
    // raises it to 4, the figures go out for day 3. The launch date is replaced only afterwards,
    // so the session in the report still carries the previous one.
    session.nbDayPlayedGame = step.nbDayPlayedGame;
    if (step.reportDay) TraceRetentionStat();
    session.lastAppLaunchedDate = Ludora::LuDate{step.lastAppLaunchedDate};
}

void Bll::SavPlayerdata_Local() {
    // Every save point passes here, so that the player hears of a failure whichever one it was.
    try {
        const std::string path = SaveFilePath();
        // Never a bare file name: it would land in whatever folder the game was started from.
        if (path.empty()) throw std::runtime_error("no folder to save in: the user has no home folder");
        Ludora::StorageDataManager::Save(player().playerSavData, path);
    } catch (const std::exception& e) {
        UcSaveNotice::SaveFailed(e.what());
        // Rethrown so that the caller also learns of it: LoadOrCreateProfile, for example, logs it
        // and carries on with the profile in memory.
        throw;
    }
    UcSaveNotice::SaveSucceeded();
}

// Sends the day's figures and then starts the daily counters afresh. The report holds copies of
// the level data, and the clearing comes after the send, so an exception from the tracker leaves
// the counters as they were.
void Bll::TraceRetentionStat() {
    auto& data = player().playerSavData;
    if (!data.session) data.session.emplace();
    std::map<std::string, LevelData> report;
    report["Survival_Global"] = player().getSuvivalGlobalLevelData();
    for (const char* level : {"Survival_Fulmix", "Survival_Twister", "Survival_Space"})
        report[level] = data.dicLevelData[level];
    GAnaliticsWrapper::TrackRetentionDay(data.session->nbDayPlayedGame - 1, report, *data.session);
    for (const char* level : {"Survival_Fulmix", "Survival_Twister", "Survival_Space"}) {
        LevelData& stored = data.dicLevelData[level];
        // Only the daily counters go back to zero; the other fields of the level are not touched.
        stored.Daily_NbGamePlayed = stored.Daily_TimePlayed = stored.Daily_CoinCollected = 0;
        stored.Daily_NbMissileAvoided = stored.Daily_NbMissileKilled = stored.Daily_NbMissileTot = 0;
        stored.Daily_NbMineKilled = stored.Daily_NbAsteroidKilled = stored.Daily_NbPlaneCrashed = 0;
    }
    data.session->Daily_nbCoinGifted = 0;
}

// This and the two reward questions below go straight to GiftLevelRules and use no state of this
// object.
std::int32_t Bll::GetMissileNumberForNextGiftLevel(std::int32_t level) const {
    return GiftLevelRules::GetMissileNumberForNextGiftLevel(level);
}
Reward Bll::GetRewardCoin(std::int32_t level) const { return GiftLevelRules::GetRewardCoin(level); }
Reward Bll::GetFreeCamCoin(std::int32_t level) const { return GiftLevelRules::GetFreeCamCoin(level); }

}  // namespace Vx
