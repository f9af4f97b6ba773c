// Save and load of a full profile (three levels of statistics), through the file and in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/PlayerSavData_1_3_0_0.h"
#include "game/Bll/Model/Player/SaveClassAliases.h"
#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace {

using Ludora::StorageDataManager;
using Vx::PlayerSavData_1_3_0_0;

// Builds the profile from fixed values, so the benchmarks all work on equal data. session and
// vecInventoryItemn get a value first because the lines after them write through the pointer-like
// access.
PlayerSavData_1_3_0_0 Profile() {
    PlayerSavData_1_3_0_0 p;
    p.session = Vx::Session{};
    p.session->lastDailyGiftDate = Ludora::LuDate{1};
    p.vecInventoryItemn = std::vector<Vx::InventoryItem>{};
    for (int id : {23, 24, 25, 51, 52, 1, 2, 3, 6, 60})
        p.vecInventoryItemn->push_back({id, "Equiped", "Plane"});
    p.vecActionRealised = std::vector<std::string>{"StoreDlTraceGooglePlay"};
    p.vecCheatCodesUsed = std::vector<std::string>{"FULMIXRUSH"};
    p.gameSettings = Vx::GameSettings{};
    p.langage = "en";
    p.lastPlayedFullNameLevel = "Survival_Fulmix";
    p.fbUser = Vx::FbUser{};
    int n = 0;
    for (const char* level : {"Survival_Fulmix", "Survival_Twister", "Survival_Space"}) {
        // n runs on across fields and levels, so no two calls hand over the same number: the first
        // gets 977, the second 1954, and the next level continues from there.
        for (const auto& f : Vx::LevelData::Fields()) f.set(p.dicLevelData[level], std::int64_t{++n * 977});
    }
    return p;
}

// Both file benchmarks share this one path, so each overwrites what the other left. Creating the
// directory again when it exists is harmless.
std::string SavePath() {
    auto dir = std::filesystem::temp_directory_path() / "vx-bench-amf";
    std::filesystem::create_directories(dir);
    return (dir / "vx.sav").string();
}

void BM_SaveProfileToFile(benchmark::State& state) {
    Vx::RegisterSaveClassAliases();
    PlayerSavData_1_3_0_0 p = Profile();
    std::string path = SavePath();
    StorageDataManager::Save(p, path);  // so that every save also checks and copies the backup
    for (auto _ : state) StorageDataManager::Save(p, path);
}
BENCHMARK(BM_SaveProfileToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadProfileFromFile(benchmark::State& state) {
    Vx::RegisterSaveClassAliases();
    std::string path = SavePath();
    // Writes its own file first, so this benchmark also works when a filter runs it alone.
    StorageDataManager::Save(Profile(), path);
    for (auto _ : state) {
        auto stored = StorageDataManager::Load(path);
        // The conversion to the typed profile is inside the loop, so its cost counts as part of
        // loading.
        benchmark::DoNotOptimize(stored->As<PlayerSavData_1_3_0_0>());
    }
}
BENCHMARK(BM_LoadProfileFromFile)->Unit(benchmark::kMicrosecond);

void BM_EncodeProfile(benchmark::State& state) {
    Vx::RegisterSaveClassAliases();
    PlayerSavData_1_3_0_0 p = Profile();
    std::size_t size = 0;
    for (auto _ : state) {
        // A new document each pass, so the time covers building the AMF values from the profile as
        // well as encoding them.
        amf::Document doc;
        Ludora::LuAmfOut out(doc, StorageDataManager::aliases());
        auto bytes = amf::Encode(Ludora::LuAmfMapping::ToAmf(p, out), StorageDataManager::aliases());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeProfile)->Unit(benchmark::kMicrosecond);

void BM_DecodeProfile(benchmark::State& state) {
    Vx::RegisterSaveClassAliases();
    amf::Document doc;
    Ludora::LuAmfOut out(doc, StorageDataManager::aliases());
    // Encoded once before the loop; only decoding and mapping are timed.
    auto bytes = amf::Encode(Ludora::LuAmfMapping::ToAmf(Profile(), out), StorageDataManager::aliases());
    for (auto _ : state) {
        amf::Document back = amf::Decode(bytes, StorageDataManager::aliases());
        // Each pass fills a new profile, so nothing carries over from the last one. back stays
        // alive while its root is read.
        PlayerSavData_1_3_0_0 p;
        Ludora::LuAmfMapping::FromAmf(p, back.root);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_DecodeProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
