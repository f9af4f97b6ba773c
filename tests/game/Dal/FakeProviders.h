#pragma once
// Test stand-ins for the platform services: each records its calls as text lines and can be told
// what to answer. The fixture installs a fresh set of none and captures the log lines.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "game/Dal/Ads/AdMobIntestitialSwitch.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Com/OpAsyncIsConnected.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "platform/runtime/Device.h"
#include "platform/services/Providers.h"

namespace fakes {

using Calls = std::vector<std::string>;

inline std::string num(double d) {
    std::string s = std::to_string(d);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

struct Ads : services::AdService {
    Calls calls;
    bool supportedFlag = true;
    std::string loadError;  // thrown by the next loads when not empty
    bool isSupported() const override { return supportedFlag; }
    void init(const std::string& a, const std::string& i) override { calls.push_back("init " + a + " " + i); }
    std::vector<std::string> currentTestDeviceIds() override { return {"dev1"}; }
    void enableTestDevices(const std::vector<std::string>& ids) override {
        calls.push_back("test " + ids.at(0));
    }
    void showBanner(std::string_view s, std::string_view h, std::string_view v) override {
        calls.push_back("banner " + std::string(s) + " " + std::string(h) + " " + std::string(v));
    }
    void setBannerVisible(bool v) override { calls.push_back(v ? "visible" : "hidden"); }
    void loadInterstitial(const std::string& a, const std::string& i, bool show) override {
        calls.push_back("load " + a + " " + i + (show ? " show" : " keep"));
        if (!loadError.empty()) throw std::runtime_error(loadError);
    }
    bool isInterstitialReady() const override { return false; }
    void showPendingInterstitial() override { calls.push_back("show"); }

    void raise(const char* type, services::AdKind kind, std::string error = {}) {
        services::AdEvent e(type, kind, std::move(error));
        dispatchEvent(e);
    }
};

struct Tracker : services::AnalyticsTracker {
    Calls* calls;
    explicit Tracker(Calls* c) : calls(c) {}
    void setField(const std::string& n, const std::string& v) override {
        calls->push_back("field " + n + "=" + v);
    }
    void sendEvent(const std::string& c, const std::string& a, const std::string& l,
                   std::optional<long> v) override {
        calls->push_back("event " + c + "/" + a + "/" + l + (v ? "/" + std::to_string(*v) : ""));
    }
    void sendView(const std::string& n) override { calls->push_back("view " + n); }
};

struct Analytics : services::AnalyticsService {
    Calls calls;
    bool supportedFlag = true;
    bool isSupported() const override { return supportedFlag; }
    std::shared_ptr<services::AnalyticsTracker> createTracker(const std::string& id) override {
        calls.push_back("tracker " + id);
        return std::make_shared<Tracker>(&calls);
    }
};

struct PlayGames : services::GooglePlayGames {
    Calls calls;
    bool supportedFlag = true, signedInFlag = false;
    bool isSupported() const override { return supportedFlag; }
    void create() override { calls.push_back("create"); }
    void signIn() override { calls.push_back("signIn"); }
    void signOut() override { calls.push_back("signOut"); }
    bool isSignedIn() const override { return signedInFlag; }
    void submitScore(const std::string& id, double s) override {
        calls.push_back("score " + id + " " + num(s));
    }
    void unlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
    void showLeaderboard(const std::string& id) override { calls.push_back("board " + id); }
    void showAchievements() override { calls.push_back("achievements"); }
};

struct Center : services::GameCenter {
    Calls calls;
    bool supportedFlag = true, availableFlag = true, authenticatedFlag = false;
    bool isSupported() const override { return supportedFlag; }
    bool isAvailable() const override { return availableFlag; }
    void create() override { calls.push_back("create"); }
    void authenticateLocalPlayer() override { calls.push_back("authenticate"); }
    bool isAuthenticated() const override { return authenticatedFlag; }
    void reportScore(const std::string& id, double s) override {
        calls.push_back("score " + id + " " + num(s));
    }
    void reportAchievement(const std::string& id, double p) override {
        calls.push_back("achievement " + id + " " + num(p));
    }
    void showLeaderboard(const std::string& id, services::LeaderboardTimeRange r) override {
        calls.push_back("board " + id +
                        (r == services::LeaderboardTimeRange::AllTime ? " all-time" : " other"));
    }
    void showAchievements() override { calls.push_back("achievements"); }
};

// A port of the loopback address that nothing listens on: probes aimed at it fail at once.
inline constexpr const char* kUnreachableProbeUrl = "http://127.0.0.1:1/";

// Fresh facades with no provider, the trace captured, the connectivity probe kept off the network
// (it finds no connection); the platform is Linux unless a test says so.
class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Vx::OpAsyncIsConnected::ProbeUrl() = kUnreachableProbeUrl;
        services::Providers::clear();
        Vx::GameBackendService::Reset();
        Vx::AdMobIntestitialSwitch::Reset();
        Vx::GAnaliticsWrapper::Reset();
        Ludora::LuTrace::SetTraceSink([this](std::string_view l) { trace.emplace_back(l); });
    }
    void TearDown() override {
        Ludora::LuTrace::SetTraceSink(nullptr);
        runtime::Device::clearOverride();
        services::Providers::clear();
        Vx::GameBackendService::Reset();
        Vx::AdMobIntestitialSwitch::Reset();
        Vx::GAnaliticsWrapper::Reset();
    }
    void onPlatform(const char* code) {
        runtime::Device::overrideIdentity(std::string(code) + " 1,0,0,0", "Mobile");
    }

    std::vector<std::string> trace;
};

}  // namespace fakes
