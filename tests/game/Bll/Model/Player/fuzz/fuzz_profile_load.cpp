// The whole load decision on an in-memory folder: a main file (fuzzed bytes, or a file of some
// release edited by the input) beside a backup, through Player::loadPlayerData and the next save.
// Aborts when a good backup beside a refused main is not the profile loaded, when the save puts a
// refused file in the backup or loses a kept copy, or when what was saved does not load back.
// Input: [main][backup][edits...]; main 0-4 picks a file of a release to edit, 5-7 takes the rest
// of the input as the file; backup 0 none, 1 a good sealed file, 2 a good file of an earlier
// release, 3 the same bytes as the main. An edit is three bytes: op:2 offset:14, value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Debug/LuLogger.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Extension/FileStorage/StorageDataManager.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerSavData.h"
#include "game/Bll/Model/Player/PlayerSavData_1_2_0_0.h"
#include "game/Bll/Model/Player/SaveClassAliases.h"
#include "platform/amf/Encoder.h"
#include "platform/runtime/Clock.h"
#include "tests/framework/Extension/FileStorage/MemoryFiles.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Ludora::StorageDataManager;
using Vx::PlayerSavData_1_3_0_0;

const std::string kMain = "/fuzz/vx.sav";
const std::string kBak = kMain + ".bak";

void Require(bool holds) {
    if (!holds) std::abort();
}

template <class R>
Bytes Raw(const R& record) {
    amf::Document doc;
    Ludora::LuAmfOut out(doc, StorageDataManager::aliases());
    return amf::Encode(Ludora::LuAmfMapping::ToAmf(record, out), StorageDataManager::aliases());
}

template <class R>
Bytes Sealed(const R& record) {
    test::MemoryFiles files;
    StorageDataManager::Save(record, kMain);
    return files.files.at(kMain);
}

Bytes Untyped1_0() {
    amf::Document d;
    amf::ObjectNode* o = d.MakeObject("", {}, true);
    o->dynamicMembers = {{"version", amf::Value::String("1.0.0.0")},
                         {"coins", amf::Value::Integer(150)},
                         {"level", amf::Value::Integer(5)},
                         {"nbPartyPlayed", amf::Value::Integer(6)}};
    return amf::Encode(amf::Value::Object(o), StorageDataManager::aliases());
}

struct World {
    PlayerSavData_1_3_0_0 good;
    Bytes goodSealed, goodRaw;
    std::vector<Bytes> releases;  // files of each release, to edit
};

const World& TheWorld() {
    static const World world = [] {
        Vx::RegisterSaveClassAliases();
        runtime::Clock::setEpochSource([] { return 1.7e12; });
        Ludora::LuLogger::LogIsEnable = false;
        Ludora::LuTrace::SetTraceSink([](std::string_view) {});
        World w;
        w.good = Vx::Player::createEmptyPlayerSavData();
        w.good.current_NbCoins = 37;
        w.good.dicLevelData["Survival_Twister"].Total_NbGamePlayed = 12;
        w.goodSealed = Sealed(w.good);
        w.goodRaw = Raw(w.good);
        PlayerSavData_1_3_0_0 other = w.good;
        other.current_NbCoins = 50;
        other.vecCheatCodesUsed->push_back("code");
        Vx::PlayerSavData_1_2_0_0 v12;
        v12.vecInventoryItemn = std::vector<Vx::InventoryItem>{{23, "Equiped", "Plane"}};
        Vx::PlayerSavData v11;
        v11.vecInventoryItemn = std::vector<Vx::InventoryItem>{{52, "Buyed", "Level"}};
        w.releases = {Sealed(other), Raw(other), Raw(v12), Raw(v11), Untyped1_0()};
        return w;
    }();
    return world;
}

void Edit(Bytes& bytes, const std::uint8_t* op) {
    const std::size_t at = ((std::size_t{op[0]} & 0x3F) << 8 | op[1]) % (bytes.size() + 1);
    switch (op[0] >> 6) {
        case 0:
            if (at < bytes.size()) bytes[at] ^= op[2];
            break;
        case 1:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), op[2]);
            break;
        case 2:
            if (at < bytes.size()) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        default:
            bytes.resize(at);
            break;
    }
}

bool KeptOf(const test::MemoryFiles& files, const std::string& path) {
    for (const std::string& kept : files.Kept())
        if (kept.rfind(path + ".", 0) == 0 && kept.rfind(kBak + ".", 0) != 0) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const World& world = TheWorld();
    if (size < 1) return 0;
    const int mainKind = data[0] & 7;
    const int backupKind = (data[0] >> 3) & 3;
    Bytes main;
    if (mainKind < 5) {
        main = world.releases[static_cast<std::size_t>(mainKind)];
        for (std::size_t i = 1; i + 3 <= size; i += 3) Edit(main, data + i);
    } else {
        main.assign(data + 1, data + size);
    }
    const Bytes backup = backupKind == 1 ? world.goodSealed : backupKind == 2 ? world.goodRaw : main;

    test::MemoryFiles files;
    files.files[kMain] = main;
    if (backupKind != 0) files.files[kBak] = backup;
    const PlayerSavData_1_3_0_0 loaded = Vx::Player::loadPlayerData(kMain);
    const bool mainRefused = KeptOf(files, kMain);
    const bool goodBackup = backupKind == 1 || backupKind == 2;
    if (goodBackup && mainRefused) Require(Raw(loaded) == Raw(world.good));
    const auto keptAfterLoad = files.files;

    try {
        StorageDataManager::Save(loaded, kMain);
    } catch (...) {
        std::abort();  // a loaded profile must always save
    }
    if (backupKind != 0 && files.files.at(kBak) != backup)
        Require(!mainRefused && files.files.at(kBak) == main);
    for (const auto& [path, bytes] : keptAfterLoad)
        if (path.ends_with(".kept")) Require(files.files.at(path) == bytes);
    Require(Raw(Vx::Player::loadPlayerData(kMain)) == Raw(loaded));
    return 0;
}
