#pragma once
// A survival game in the headless world: `enterGame(level)` builds a SurvivalSc for that level and
// makes it the framework's scene (Init, Draw, Start), for a player who has finished enough games to
// skip the tutorial unless told otherwise. Waves can be run one by one on the enemies' clock alone
// (`nextWave`), the rest of the world standing still, with every pooled enemy and coin retired
// before each step of the clock, so that what is alive afterwards is what that step placed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/GameMaster/Mode/Survival/SurvivalMode.h"
#include "game/Scene/Game/Survival/SurvivalSc.h"
#include "platform/runtime/Audio.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace test {

class SurvivalGame : public Vx::SurvivalSc {
  public:
    using SurvivalSc::_luPhysicEnnemies;
    using SurvivalSc::_physicSpaceCollision;
    using SurvivalSc::assetGame;
    using SurvivalSc::SurvivalSc;
    using SurvivalSc::ucGameSimuDbg;
};

// One placed object: its type, where it was put and its state.
struct Placed {
    std::string type;
    double x, y;
    int state;
};

struct Wave {
    double secondsSincePrevious = 0;
    std::vector<Placed> placed;  // enemies and collectables, pool by pool
    // Count by type, coins aside.
    std::map<std::string, int> enemiesAndItems() const {
        std::map<std::string, int> m;
        for (const Placed& p : placed)
            if (p.type != "CollectableCoin" && p.type != "CollectableCoinx3") ++m[p.type];
        return m;
    }
    // Single coins count 1, triple coins 3.
    int coins() const {
        int n = 0;
        for (const Placed& p : placed)
            n += p.type == "CollectableCoin" ? 1 : p.type == "CollectableCoinx3" ? 3 : 0;
        return n;
    }
    int count(const std::string& type) const {
        int n = 0;
        for (const Placed& p : placed) n += p.type == type;
        return n;
    }
};

using Types = std::map<std::string, int>;

// What one wave of a level's table places.
struct WaveRow {
    int wave;
    double after;   // seconds since the previous wave (the start, for the first)
    Types enemies;  // and bonus items
    int coins;      // single coins count 1, triple coins 3
};

class SurvivalTest : public WorldTest {
  protected:
    // The ambience needs the mixer, which the game opens at its start (dummy driver in tests).
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(runtime::Audio::open());
    }
    void TearDown() override {
        Ludora::LuLudora::Shutdown();
        game.reset();
        WorldTest::TearDown();
    }

    // `gamesPlayed` finished Fulmix games in the profile (above 15: no tutorial).
    SurvivalGame& enterGame(const std::string& level, int gamesPlayed = 16) {
        profile().dicLevelData["Survival_Fulmix"].Total_NbGamePlayed = gamesPlayed;
        game = std::make_shared<SurvivalGame>(level);
        Ludora::LuLudora::setScene(game);
        return *game;
    }
    Vx::SurvivalMode& mode() { return *game->survivalMode; }
    // A trace line of the framework holds the text.
    bool inTrace(const std::string& part) const {
        for (const auto& l : harness->trace)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Inventory entries of the given shop rows, equipped or only bought; the other attack and
    // defence entries are dropped.
    void ownItems(const std::vector<int>& equipped, const std::vector<int>& bought = {}) {
        auto& items = *profile().vecInventoryItemn;
        std::erase_if(items, [](const Vx::InventoryItem& i) {
            return i.shopItemType == "Attack" || i.shopItemType == "Defense";
        });
        const auto kindOf = [](int id) {
            return id == 2 || id == 6 || id == 8 || id == 9 || id == 10 ? "Attack" : "Defense";
        };
        for (int id : equipped) items.push_back({id, "Equiped", kindOf(id)});
        for (int id : bought) items.push_back({id, "Buyed", kindOf(id)});
    }

    std::vector<Ludora::Pool*> wavePools() const {
        return {game->_poolMissile.get(),     game->_poolMissileChain.get(), game->_poolMine.get(),
                game->_poolAsteroidBig.get(), game->_poolLaserGun.get(),     game->_poolCollectable.get()};
    }
    void retireAll() {
        for (Ludora::Pool* pool : wavePools())
            for (const auto& o : pool->iPoolableObjects())
                if (o->isAlive()) o->SetDieProperties();
    }
    std::vector<Placed> alive() const {
        std::vector<Placed> out;
        for (Ludora::Pool* pool : wavePools())
            for (const auto& o : pool->iPoolableObjects())
                if (o->isAlive()) {
                    auto* e = dynamic_cast<Vx::VxEntityBase*>(o.get());
                    out.push_back({e->entityType(), e->x(), e->y(), e->state()});
                }
        return out;
    }
    // Runs the enemies' clock alone, a frame's step at a time, until the next wave; at most `limit`
    // seconds.
    Wave nextWave(double limit = 30) {
        Wave w;
        const int before = mode().nbWaveTot();
        int steps = 0;
        while (mode().nbWaveTot() == before && steps < limit * 60) {
            retireAll();
            game->_gpuJuglerEnnemies->advanceTime(1.0 / 60);
            ++steps;
        }
        w.secondsSincePrevious = steps / 60.0;
        w.placed = alive();
        return w;
    }
    // The next wave, checked against its row.
    Wave expectWave(const WaveRow& row) {
        const Wave w = nextWave();
        EXPECT_EQ(mode().nbWaveTot(), row.wave);
        EXPECT_DOUBLE_EQ(w.secondsSincePrevious, row.after);
        EXPECT_EQ(w.enemiesAndItems(), row.enemies);
        EXPECT_EQ(w.coins(), row.coins);
        return w;
    }
    // Every random draw gives its lowest value (and the second code of a pair of sides).
    void drawLowest() {
        Ludora::LuMath::SetRandomSource([] { return 0.0; });
    }

    std::shared_ptr<SurvivalGame> game;
};

}  // namespace test
