#pragma once
// A clean first or later start of the hub: no save file unless a test writes one, a pinned clock,
// fresh service facades and globals, log lines captured.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/Dal/FakeProviders.h"
#include "game/AssetPack/AssetGame.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Dal/Social/FacebookApi.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/NativeStage.h"

namespace test {

inline constexpr double kNow = 1.8e12;  // a fixed moment, ms since the epoch

class StartUpTest : public fakes::ServiceTest {
protected:
    void SetUp() override {
        fakes::ServiceTest::SetUp();
        Vx::FacebookApi::Reset();
        runtime::Clock::setEpochSource([this] { return now; });
        std::filesystem::remove(Vx::Bll::SaveFilePath());
        std::filesystem::remove(Vx::Bll::SaveFilePath() + ".bak");
        Vx::GlobalProperties::player.reset();
        Vx::GlobalProperties::bll.reset();
        Vx::GlobalConf::isProdVersion(true);
        runtime::NativeApplication::instance().resetForTests();
    }
    void TearDown() override {
        Vx::Bll::makeAssetPack = nullptr;
        Vx::GlobalProperties::player.reset();
        Vx::GlobalProperties::bll.reset();
        runtime::Clock::setEpochSource(nullptr);
        runtime::NativeApplication::instance().resetForTests();
        fakes::ServiceTest::TearDown();
    }
    Vx::PlayerSavData_1_3_0_0& profile() { return Vx::GlobalProperties::player->playerSavData; }
    bool hasStoreMarker() {
        const auto& actions = profile().vecActionRealised;
        return actions && std::find(actions->begin(), actions->end(), "StoreDlTraceGooglePlay") != actions->end();
    }
    bool traced(const std::string& part) const {
        for (const auto& l : trace)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    double now = kNow;
};

}  // namespace test
