#pragma once
// Every analytics event and screen view of the game. Analytics never changes what the game does:
// each call is guarded and logs its own errors. "Tested" calls send only where the platform has
// analytics and Init made the tracker; the others try to send and log the failure.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vx {

struct LevelData;
struct Session;

// Per level full name ("Survival_Global", "Survival_Fulmix", ...), the record's counters by field name.
using RetentionCounters = std::map<std::string, std::vector<std::pair<std::string, std::int32_t>>>;

class GAnaliticsWrapper {
  public:
    static void Init();

    static void TrackEventInventoryShop(std::string_view shopAction, std::string_view itemType,
                                        std::string_view itemName);
    // Context: a scene context (sceneType, viewName and an optional gamePartyContext with GetFullName()).
    template <class Context>
    static void TrackEventUI(const Context& context, std::string_view component) {
        TrackEventUIAt(ContextPath(context), component);
    }
    static void TrackEventUIAt(std::string_view contextPath, std::string_view component);
    static void TrackEventAds(std::string_view provider, std::string_view adType, std::string_view status);
    // Only whether the code was valid is sent: the typed text never leaves the device.
    static void TrackEventCheatCodes(bool valid);
    static void TrackEventRate(std::string_view answer);
    static void TrackEventStoreOriginDl(std::string_view store, std::string_view platform);
    template <class Context>
    static void TrackViewScene(const Context& context) {
        TrackViewAt(ContextPath(context));
    }
    static void TrackViewAt(std::string_view contextPath);
    static void TrackView(std::string_view viewName);
    // One event per counter of every level, then the two gift counters of the session.
    static void TrackRetentionDay(int day, const RetentionCounters& levels, std::int32_t totalCoinGifted,
                                  std::int32_t dailyCoinGifted);
    // The same from the records: every int counter of each level, the gift counters of the session.
    static void TrackRetentionDay(int day, const std::map<std::string, LevelData>& levels,
                                  const Session& session);
    static RetentionCounters RetentionCountersOf(const std::map<std::string, LevelData>& levels);

    // sceneType ">" [the game's full name ">"] viewName.
    template <class Context>
    static std::string ContextPath(const Context& context) {
        std::string party;
        if (context.gamePartyContext) party = context.gamePartyContext->GetFullName();
        return JoinContextPath(context.sceneType, party, context.viewName);
    }
    static std::string JoinContextPath(std::string_view sceneType, std::string_view partyFullName,
                                       std::string_view viewName);
    // "D_Trace_" and the day, at least two digits.
    static std::string RetentionDayTag(int day);

    // Drops the tracker (tests).
    static void Reset();
};

}  // namespace Vx
