/*
 * Turns what happens in the game into tracker events and views, with the tracker held in one
 * static slot that Init fills and Reset empties. Calls take one of two paths: the tested ones log
 * their line and then send if the slot is filled, the others go through tracker(), whose exception
 * ends in the guard's log. The retention report asks the platform once and then guards each
 * counter on its own. The path and tag helpers only build strings.
 */
#include "game/Dal/Analytics/GAnaliticsWrapper.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "framework/LuTools/LuDevice.h"
#include "game/Bll/Model/Game/Mode/Survival/LevelData.h"
#include "game/Bll/Model/Session/Session.h"
#include "game/Dal/Analytics/GaVocabulary.h"
#include "game/Dal/Com/Guarded.h"
#include "game/Global/GlobalConf.h"
#include "platform/services/Providers.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "GAnaliticsWrapper";

// Returns the slot itself by reference, so that Init can assign to it and Reset can clear it.
std::shared_ptr<services::AnalyticsTracker>& trackerSlot() {
    static std::shared_ptr<services::AnalyticsTracker> tracker;
    return tracker;
}

// The tracker for the untested calls, which fail where there is none.
services::AnalyticsTracker& tracker() {
    if (!trackerSlot()) throw std::runtime_error("no analytics tracker");
    return *trackerSlot();
}

bool analyticsSupported() {
    return services::supported(services::Providers::analytics()) != nullptr;
}

void info(const std::string& line) {
    Ludora::LuLogger::LogInfo(line, nullptr, kSource);
}

std::string str(std::string_view s) {
    return std::string(s);
}

// Sends through the tracker where Init made one; the others only log their line.
template <class F>
void sendTested(F send) {
    if (trackerSlot()) send(*trackerSlot());
}
}  // namespace

void GAnaliticsWrapper::Init() {
    Guarded(kSource, [] {
        auto service = services::supported(services::Providers::analytics());
        if (!service) {
            Ludora::LuLogger::LogWarning("analytics is not supported on this platform", nullptr, kSource);
            return;
        }
        // The slot is assigned last: if creating the tracker or setting the version throws, it
        // keeps what it held before. A null tracker is stored as it is and leaves the slot empty.
        auto created = service->createTracker(GlobalConf::GoogleAnalyticsId);
        if (created) created->setField("&av", Ludora::LuApp::getAppVersion());
        trackerSlot() = std::move(created);
    });
}

void GAnaliticsWrapper::TrackEventInventoryShop(std::string_view shopAction, std::string_view itemType,
                                                std::string_view itemName) {
    Guarded(kSource, [&] {
        const std::string label = str(itemType) + ">" + str(itemName);
        // Logged before the send, so the line appears even where there is no tracker. Type "A" and
        // name "B" give the label "A>B".
        info("TrackEventInventoryShop :: Shop :: " + str(shopAction) + " :: " + label);
        sendTested([&](auto& t) { t.sendEvent(str(GaCategoryType::Shop), str(shopAction), label); });
    });
}

void GAnaliticsWrapper::TrackEventUIAt(std::string_view contextPath, std::string_view component) {
    Guarded(kSource, [&] {
        const std::string label = str(contextPath) + ">" + str(component);
        info("TrackEventUi :: Ui :: Click :: " + label);
        sendTested([&](auto& t) { t.sendEvent(str(GaCategoryType::Ui), "Click", label); });
    });
}

void GAnaliticsWrapper::TrackEventAds(std::string_view provider, std::string_view, std::string_view status) {
    // With an empty slot tracker() throws inside the guard, which logs an error and returns, so
    // the ad handlers that call this carry on.
    Guarded(kSource, [&] { tracker().sendEvent(str(GaCategoryType::Ads), str(provider), str(status)); });
}

void GAnaliticsWrapper::TrackEventCheatCodes(bool valid) {
    Guarded(kSource, [&] {
        const std::string result = valid ? "Valid" : "NotValid";
        tracker().sendEvent(str(GaCategoryType::CheatCodes), result, result);
    });
}

void GAnaliticsWrapper::TrackEventRate(std::string_view answer) {
    Guarded(kSource, [&] { tracker().sendEvent(str(GaCategoryType::RatePrompt), "Click", str(answer)); });
}

void GAnaliticsWrapper::TrackEventStoreOriginDl(std::string_view store, std::string_view platform) {
    // The platform goes before the store here, the reverse of the parameter order.
    Guarded(kSource,
            [&] { tracker().sendEvent(str(GaCategoryType::StoreOriginDl), str(platform), str(store)); });
}

void GAnaliticsWrapper::TrackViewAt(std::string_view contextPath) {
    Guarded(kSource, [&] {
        info("TrackView :: " + str(contextPath));
        sendTested([&](auto& t) { t.sendView(str(contextPath)); });
    });
}

void GAnaliticsWrapper::TrackView(std::string_view viewName) {
    Guarded(kSource, [&] { tracker().sendView(str(viewName)); });
}

void GAnaliticsWrapper::TrackRetentionDay(int day, const RetentionCounters& levels,
                                          std::int32_t totalCoinGifted, std::int32_t dailyCoinGifted) {
    const std::string tag = RetentionDayTag(day);
    const std::string category = str(GaCategoryType::Retention);
    const std::string lead = "TrackEventRetention :: Retention :: " + tag + " :: ";
    Guarded(
        kSource,
        [&] {
            // Asked once for the whole report; without support the counters are still logged, just
            // not sent.
            const bool supported = analyticsSupported();
            for (const auto& [level, counters] : levels) {
                for (const auto& [field, value] : counters) {
                    const std::string label = level + ">" + field;
                    info(lead + label + " :: " + std::to_string(value));
                    // Each send has its own silent guard, so one failing counter neither stops the
                    // rest nor repeats an error in the log.
                    if (supported)
                        Guarded(
                            kSource, [&] { tracker().sendEvent(category, tag, label, value); },
                            GuardLog::None);
                }
            }
            // Both gift events share one guard: if the first throws, the second is skipped. The
            // two log lines after it are written either way.
            Guarded(
                kSource,
                [&] {
                    tracker().sendEvent(category, tag, "Global_GIft>Total_nbCoinGifted", totalCoinGifted);
                    tracker().sendEvent(category, tag, "Global_GIft>Daily_nbCoinGifted", dailyCoinGifted);
                },
                GuardLog::None);
            info(lead + "Global_GIft>Total_nbCoinGifted :: " + std::to_string(totalCoinGifted));
            info(lead + "Global_GIft>Daily_nbCoinGifted :: " + std::to_string(dailyCoinGifted));
        },
        GuardLog::Info);
}

void GAnaliticsWrapper::TrackRetentionDay(int day, const std::map<std::string, LevelData>& levels,
                                          const Session& session) {
    TrackRetentionDay(day, RetentionCountersOf(levels), session.Total_nbCoinGifted,
                      session.Daily_nbCoinGifted);
}

RetentionCounters GAnaliticsWrapper::RetentionCountersOf(const std::map<std::string, LevelData>& levels) {
    RetentionCounters counters;
    for (const auto& [level, data] : levels) {
        // Creates the entry even when no int field follows, so each level stays in the result, if
        // need be with an empty list.
        auto& fields = counters[level];
        for (const auto& field : LevelData::Fields()) {
            if (field.kind != Ludora::FieldKind::Int) continue;
            const auto value = field.get(data);
            // The record hands out integers as 64 bits while the counters carry 32, hence the
            // cast.
            if (auto* n = std::get_if<std::int64_t>(&value))
                fields.emplace_back(std::string(field.name), static_cast<std::int32_t>(*n));
        }
    }
    return counters;
}

std::string GAnaliticsWrapper::JoinContextPath(std::string_view sceneType, std::string_view partyFullName,
                                               std::string_view viewName) {
    std::string path = str(sceneType) + ">";
    // An empty game name leaves out its separator too: "Menu" and "Home" give "Menu>Home", not
    // "Menu>>Home".
    if (!partyFullName.empty()) path += str(partyFullName) + ">";
    return path + str(viewName);
}

std::string GAnaliticsWrapper::RetentionDayTag(int day) {
    char digits[16];
    // Two digits are a minimum, not a limit: 7 gives "07" and 123 stays "123". Sixteen chars hold
    // a 32-bit int with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%02d", day);
    return "D_Trace_" + std::string(digits);
}

void GAnaliticsWrapper::Reset() {
    // From here on the untested calls log an error until Init makes a new tracker.
    trackerSlot().reset();
}

}  // namespace Vx
