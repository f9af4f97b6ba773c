/*
 * Gives the analytics texts one spelling each, as compile-time constants grouped in three structs
 * that serve as namespaces and hold no instance data. The views point at string literals, which
 * live as long as the program, so they can be kept without a copy. GAnaliticsWrapper copies a
 * category into a std::string when it sends an event.
 */
#pragma once
// The analytics vocabulary: event categories, view names and button names (each value is its
// member's name).
#include <string_view>

namespace Vx {

// The first text of an event, chosen inside GAnaliticsWrapper rather than by its callers:
// TrackEventUIAt uses Ui, TrackRetentionDay uses Retention. The wrapper's log lines spell out
// Shop, Ui and Retention again as literals, so a value changed here has to be changed there too if
// log and event are to agree.
struct GaCategoryType {
    static constexpr std::string_view Retention = "Retention";
    static constexpr std::string_view Shop = "Shop";
    static constexpr std::string_view Ui = "Ui";
    static constexpr std::string_view Device = "Device";
    static constexpr std::string_view Bll = "Bll";
    static constexpr std::string_view Ads = "Ads";
    static constexpr std::string_view RatePrompt = "RatePrompt";
    static constexpr std::string_view CheatCodes = "CheatCodes";
    static constexpr std::string_view StoreOriginDl = "StoreOriginDl";
};

// Gift, Option, Home and LeaderBoard have the same texts among the button names, so the text alone
// does not tell a view from a button. In a label built by TrackEventUIAt the component is what
// follows the context path.
struct E_ViewGameSubTypeRef {
    // The spelling is the value: texts such as Splach, StatCarrer and ContinuQuestion compare
    // letter by letter, so a respelled one is a different text.
    static constexpr std::string_view Splach = "Splach";
    static constexpr std::string_view Init = "Init";
    static constexpr std::string_view Gift = "Gift";
    static constexpr std::string_view DailyGift = "DailyGift";
    static constexpr std::string_view MissilesAvoidedGift = "MissilesAvoidedGift";
    static constexpr std::string_view ShopMain = "ShopMain";
    static constexpr std::string_view ShopPlane = "ShopPlane";
    static constexpr std::string_view ShopAttack = "ShopAttack";
    static constexpr std::string_view ShopDefense = "ShopDefense";
    static constexpr std::string_view ShopPowerUp = "ShopPowerUp";
    static constexpr std::string_view ShopInAppPurchase = "ShopInAppPurchase";
    static constexpr std::string_view StatMain = "StatMain";
    static constexpr std::string_view StatCarrer = "StatCarrer";
    static constexpr std::string_view StatFulmix = "StatFulmix";
    static constexpr std::string_view StatTwister = "StatTwister";
    static constexpr std::string_view StatSpace = "StatSpace";
    static constexpr std::string_view Home = "Home";
    static constexpr std::string_view Option = "Option";
    static constexpr std::string_view ModeSelector = "ModeSelector";
    static constexpr std::string_view SurvivalSelector = "SurvivalSelector";
    static constexpr std::string_view StorySelector = "StorySelector";
    static constexpr std::string_view Pause = "Pause";
    static constexpr std::string_view GameOver = "GameOver";
    static constexpr std::string_view ContinuQuestion = "ContinuQuestion";
    static constexpr std::string_view LeaderBoard = "LeaderBoard";
    static constexpr std::string_view InGame = "InGame";
};

// Shop here has the same text as GaCategoryType::Shop. A string_view carries no trace of its
// struct, so the compiler accepts a constant from one group where another belongs.
struct E_ButtonTypeRef {
    static constexpr std::string_view ExitGame = "ExitGame";
    static constexpr std::string_view Close = "Close";
    static constexpr std::string_view Play = "Play";
    static constexpr std::string_view Shop = "Shop";
    static constexpr std::string_view Gift = "Gift";
    static constexpr std::string_view GiftFree = "GiftFree";
    static constexpr std::string_view Option = "Option";
    static constexpr std::string_view Stat = "Stat";
    static constexpr std::string_view RateGame = "RateGame";
    static constexpr std::string_view TwitterPage = "TwitterPage";
    static constexpr std::string_view FacebookPage = "FacebookPage";
    static constexpr std::string_view RatePage = "RatePage";
    static constexpr std::string_view ContinuFree = "ContinuFree";
    static constexpr std::string_view ContinuBuy = "ContinuBuy";
    static constexpr std::string_view Retry = "Retry";
    static constexpr std::string_view LeaderBoard = "LeaderBoard";
    static constexpr std::string_view Home = "Home";
    static constexpr std::string_view FbAddFriend = "FbAddFriend";
    static constexpr std::string_view FbAddConnect = "FbAddConnect";
};

}  // namespace Vx
