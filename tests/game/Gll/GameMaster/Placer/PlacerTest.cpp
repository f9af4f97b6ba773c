/*
 * Checks how dead entities of a pool are brought into play: a placement code picks the point,
 * often by random draws, the entity is configured if its type changes, and some types are
 * announced by an alert from a second pool. The fixture builds that alert pool and hands it to the
 * placer, which works through static calls and so must be set up before a placement and cleared
 * afterwards. Tests of exact points replace the random source with a scripted queue, while the
 * statistical one uses the seeded source. The last tests follow the alert itself from its picture
 * to its disappearance.
 */
#include "game/Gll/GameMaster/Placer/Placer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "framework/Core/Asset/Sfx.h"
#include "game/Gll/Entity/VxEntityBase.h"
#include "game/Gll/GameMaster/Placer/AlertEnnemy.h"
#include "tests/game/Gll/GameplayFixture.h"

namespace {

using Vx::Placer;

// A placable entity with a placement margin of 20 that counts its configurations.
class Dummy : public Vx::VxEntityBase {
  public:
    // The margin of 20 explains the entry points expected below: on a field of 800 × 450 an entity
    // waits just outside at x = −20 or 820, or at y = −20 or 470.
    Dummy(Ludora::LuScene* scene, std::shared_ptr<display::Sprite> layer, std::string type)
        : VxEntityBase(scene, nullptr, std::move(layer), std::move(type)) {
        _radiusPlacable = 20;
    }
    // Counts the calls made after construction. One made by the base constructor would not reach
    // this override, so a new Dummy stands at 0.
    void ConfigEntity(std::string_view type) override {
        VxEntityBase::ConfigEntity(type);
        ++configurations;
    }
    int configurations = 0;
};

// Adds the alert pool and the scripted draws to the plain playfield. The fixture owns the pool;
// the placer is handed a bare pointer to it.
class PlacerTest : public test::GameplayTest {
  protected:
    void SetUp() override {
        test::GameplayTest::SetUp();
        target = std::make_shared<display::Sprite>();
        // The height of 165 is used again by the last test, which puts its alert level with this
        // target so that the expected angle is simply half a turn.
        target->setPosition(100, 165);
        // All four alerts start as AlertMissileRed01, so announcing a red missile needs no new
        // configuration while a black one does. They run on the hand-stepped clock.
        alerts = std::make_unique<Ludora::Pool>(
            Ludora::Pool::Of<Vx::AlertEnnemy>(4, static_cast<Ludora::IPackAssets*>(&pack()), scene.get(),
                                              layer, std::string_view("AlertMissileRed01"), &clock,
                                              std::shared_ptr<display::DisplayObject>(target), scene.get()));
        Placer::Init(alerts.get(), &pack());
    }
    void TearDown() override {
        // The placer's pointers are static and would outlast this fixture, so they are cleared
        // first, while the pool and the scene still exist.
        Placer::Init(nullptr, nullptr);
        test::GameplayTest::TearDown();
    }
    Ludora::Pool pool(int n, const char* type = "CollectableCoin") {
        return Ludora::Pool::Of<Dummy>(n, scene.get(), layer, std::string(type));
    }
    static Dummy& at(Ludora::Pool& p, std::size_t i) {
        // A cast to a reference throws on a wrong type, so a pool of something else ends the test
        // here instead of giving a bad object.
        return dynamic_cast<Dummy&>(*p.iPoolableObjects()[i]);
    }
    static Vx::AlertEnnemy& alert(Ludora::Pool& p, std::size_t i) {
        return dynamic_cast<Vx::AlertEnnemy&>(*p.iPoolableObjects()[i]);
    }
    int alive(Ludora::Pool& p) const {
        int n = 0;
        for (const auto& o : p.iPoolableObjects()) n += o->isAlive();
        return n;
    }
    // The next draws of the random source, as values in [0, 1).
    void script(std::initializer_list<double> draws) {
        queue.assign(draws);
        // The lambda holds this fixture's address. The base TearDown removes the source again,
        // before the fixture is destroyed.
        Ludora::LuMath::SetRandomSource([this] {
            // An ASSERT cannot be used in a function that returns a value, so the surplus draw is
            // reported and answered with 0.
            EXPECT_FALSE(queue.empty()) << "one draw too many";
            if (queue.empty()) return 0.0;
            double r = queue.front();
            queue.pop_front();
            return r;
        });
    }

    std::shared_ptr<display::Sprite> target;
    std::unique_ptr<Ludora::Pool> alerts;
    std::deque<double> queue;
};

// Code 0 spends three draws: the first picks the wide or the narrow box, the others give x and y.
// Codes 10 to 13, 17 and 18 fix one edge and draw the place along it. Codes 14, 15, 16, 19 and 20
// first draw which edge: for 16 the draws 0, 0.3, 0.6 and 0.9 give left, right, top and bottom. A
// draw of 0.9999 lands exactly on the upper end of its range. Code 99 draws nothing and repeats
// the point of the case before it, so it must stay last.
TEST_F(PlacerTest, EachCodeDrawsItsPointInOrder) {
    struct Case {
        int code;
        std::initializer_list<double> draws;
        double x, y;
    } cases[] = {
        {0, {0.0, 0.0, 0.0}, 32, 32},
        {0, {0.5, 0.9999, 0.9999}, 768, 418},
        {0, {0.99, 0.0, 0.9999}, 182, 268},
        {10, {0.0}, -20, 32},
        {10, {0.9999}, -20, 268},
        {11, {0.9999}, 820, 268},
        {12, {0.0}, 32, -20},
        {12, {0.9999}, 768, -20},
        {13, {0.0}, 182, 470},
        {13, {0.9999}, 618, 470},
        {17, {0.0}, 0, 470},
        {17, {0.9999}, 800, 470},
        {18, {0.0}, 107, 470},
        {18, {0.9999}, 693, 470},
        {14, {0.0, 0.0}, -20, 32},
        {14, {0.9, 0.0}, 820, 32},
        {15, {0.0, 0.0}, 32, -20},
        {15, {0.9, 0.0}, 182, 470},
        {19, {0.0, 0.0}, -20, 32},
        {19, {0.9, 0.0}, 32, -20},
        {20, {0.0, 0.0}, 820, 32},
        {20, {0.9, 0.0}, 182, 470},
        {16, {0.0, 0.0}, -20, 32},
        {16, {0.3, 0.0}, 820, 32},
        {16, {0.6, 0.0}, 32, -20},
        {16, {0.9, 0.0}, 182, 470},
        {99, {}, 182, 470},  // outside the table: the last computed point again
    };
    Ludora::Pool p = pool(1);
    for (const Case& c : cases) {
        script(c.draws);
        // The pool has one entity, and a living one is not available for placement. Without this
        // the second case would place nothing.
        at(p, 0).SetDieProperties();
        Placer::Place(p, "CollectableCoin", 1, c.code, 7);
        // Catches a code that draws too little; the scripted source itself reports one that draws
        // too much.
        EXPECT_TRUE(queue.empty()) << "code " << c.code;
        EXPECT_DOUBLE_EQ(at(p, 0).x(), c.x) << "code " << c.code;
        EXPECT_DOUBLE_EQ(at(p, 0).y(), c.y) << "code " << c.code;
        EXPECT_EQ(at(p, 0).state(), 7);
    }
}

// The seed makes the count the same on each run, so the threshold cannot fail by chance.
TEST_F(PlacerTest, SeededInScreenPointsKeepTheirMargins) {
    Ludora::Pool p = pool(1);
    int narrow = 0;
    for (int i = 0; i < 800; ++i) {
        at(p, 0).SetDieProperties();
        Placer::Place(p, "CollectableCoin", 1, 0);
        const double x = at(p, 0).x(), y = at(p, 0).y();
        ASSERT_TRUE(x >= 32 && x <= 768 && y >= 32 && y <= 418) << x << "," << y;
        // This is the narrow box. Points from the wide box fall into it too, so the share is 7/8 ×
        // 36 % + 1/8, about 44 %.
        narrow += (x >= 182 && x <= 618 && y <= 268);
    }
    // Uniform draws alone would put about 36 % there (290 of 800); the eighth drawn in the narrow
    // box brings it to about 44 % (354).
    EXPECT_GT(narrow, 322);
}

TEST_F(PlacerTest, AFullPoolPlacesWhatItHasAndConfiguresOnlyOnAChange) {
    Ludora::Pool p = pool(3, "MissileRed01");
    // One of three is already in play, so a request for five can place just two: the living one
    // keeps its type, and two alerts appear.
    at(p, 1).SetBornProperties();
    const display::Point point{400, 200};
    Placer::Place(p, "MissileBlack01", 5, 2, 0, &point);
    EXPECT_EQ(alive(p), 3);
    EXPECT_EQ(at(p, 0).configurations, 1);
    EXPECT_EQ(at(p, 1).configurations, 0);
    EXPECT_EQ(alive(*alerts), 2);
    // A request for none must not touch the entity. The request after it revives entity 0 with the
    // type it already has, so its configuration count stays at 1.
    Placer::Place(p, "MissileBlack01", 0, 2, 0, &point);
    at(p, 0).SetDieProperties();
    Placer::Place(p, "MissileBlack01", 1, 2, 0, &point);
    EXPECT_EQ(at(p, 0).configurations, 1);
}

TEST_F(PlacerTest, MapCodeRevivesWithoutMovingButStillAnnounces) {
    Ludora::Pool p = pool(1, "Mine");
    // Position and state are set beforehand because code 1 keeps both: the 7 passed to Place below
    // is ignored in favour of 26. The alert is still pulled in from −20 to 12.
    at(p, 0).PlaceOnGame(-20, 300, 26);
    Placer::Place(p, "Mine", 1, 1, 7);
    EXPECT_TRUE(at(p, 0).isAlive());
    EXPECT_DOUBLE_EQ(at(p, 0).x(), -20);
    EXPECT_EQ(at(p, 0).state(), 26);
    EXPECT_EQ(alert(*alerts, 0).entityType(), "AlertMine");
    EXPECT_DOUBLE_EQ(alert(*alerts, 0).x(), 12);
}

// A coordinate beyond an edge is moved to 12 inside it: −20 becomes 12, 820 becomes 788 and 470
// becomes 438. One on the edge or within the field is kept, as x = 0 shows for the big asteroid.
TEST_F(PlacerTest, AlertsSitTwelveInsideTheEdgeAndOnlyForMissilesMinesAndBigAsteroids) {
    struct Case {
        const char* type;
        double x, y;
        bool announced;
        double alertX, alertY;
    } cases[] = {
        {"MissileRed01", -20, 100, true, 12, 100}, {"MissileYellow02", 820, 100, true, 788, 100},
        {"MissileChain", 400, -20, true, 400, 12}, {"Mine", 400, 470, true, 400, 438},
        {"AsteroidBig", 0, 470, true, 0, 438},     {"MissileBlack02", -20, -20, true, 12, 12},
        {"AsteroidBig", 300, 200, true, 300, 200}, {"AsteroidSmall", -20, 100, false, 0, 0},
        {"LaserGun", -20, 100, false, 0, 0},       {"CollectableCoin", -20, 100, false, 0, 0},
    };
    for (const Case& c : cases) {
        Ludora::Pool p = pool(1, c.type);
        // Frees the alert for reuse, so that a living one after the placement can come from this
        // case alone.
        alert(*alerts, 0).SetDieProperties();
        const display::Point point{c.x, c.y};
        Placer::Place(p, c.type, 1, 2, 7, &point);
        Vx::AlertEnnemy& a = alert(*alerts, 0);
        ASSERT_EQ(a.isAlive(), c.announced) << c.type;
        if (!c.announced) continue;
        EXPECT_EQ(a.entityType(), std::string("Alert") + c.type);
        EXPECT_DOUBLE_EQ(a.x(), c.alertX) << c.type;
        EXPECT_DOUBLE_EQ(a.y(), c.alertY) << c.type;
        // The state of 7 goes to the entity and is not passed on to its alert.
        EXPECT_EQ(a.state(), 0);
    }
}

TEST_F(PlacerTest, ABlackAlertSoundsTheAlarmWhenConfiguredOnly) {
    auto alarm = pack().GetSfx("Alarm_Mp3_Sfx");
    Ludora::Pool p = pool(2, "MissileBlack01");
    const display::Point point{-20, 100};
    Placer::Place(p, "MissileBlack01", 1, 2, 0, &point);
    EXPECT_TRUE(alarm->playing());
    alarm->stop();
    // Makes the second placement take this alert again, which is already black and needs no
    // configuration. Otherwise the next alert, still red, would be configured and sound the alarm.
    alert(*alerts, 0).SetDieProperties();
    Placer::Place(p, "MissileBlack01", 1, 2, 0, &point);
    EXPECT_EQ(alert(*alerts, 0).entityType(), "AlertMissileBlack01");
    EXPECT_FALSE(alarm->playing());
}

// Reconfiguring swaps the texture inside the same image. A new image each time would show as a
// second child or a changed pointer.
TEST_F(PlacerTest, AnAlertKeepsItsOnePictureWhenConfiguredAgain) {
    Vx::AlertEnnemy& a = alert(*alerts, 0);
    const std::shared_ptr<display::Image> picture = a.image();
    auto atlas = pack().GetTextureAtlas("Ennemies");
    const char* types[] = {"AlertMine",     "AlertMissileChain", "AlertAsteroidBig", "AlertMissileYellow02",
                           "NoSuchPicture", "AlertMissileRed01"};
    const display::Texture* shown = picture->texture().get();
    for (const char* type : types) {
        a.ConfigEntity(type);
        if (auto texture = atlas->getTexture(type)) shown = texture.get();  // none: the last one stays
        ASSERT_EQ(a.image().get(), picture.get()) << type;
        EXPECT_EQ(a.sprite()->numChildren(), 1u) << type;
        EXPECT_EQ(picture->texture().get(), shown) << type;
        EXPECT_DOUBLE_EQ(picture->width(), shown->width()) << type;
        EXPECT_DOUBLE_EQ(picture->height(), shown->height()) << type;
        EXPECT_DOUBLE_EQ(picture->x(), -shown->width() / 2) << type;
        EXPECT_DOUBLE_EQ(picture->y(), -shown->height() / 2) << type;
        // The margin follows the longer side of the picture, and the offsets above keep it centred
        // on the sprite whatever its size.
        EXPECT_DOUBLE_EQ(a.radiusPlacable(), std::max(shown->width(), shown->height())) << type;
    }
}

TEST_F(PlacerTest, AnAlertPointsAtItsTargetFadesAndLeavesAfterOnePointThreeSeconds) {
    Ludora::Pool p = pool(1, "MissileRed01");
    const display::Point point{820, 165};
    Placer::Place(p, "MissileRed01", 1, 2, 0, &point);
    Vx::AlertEnnemy& a = alert(*alerts, 0);
    EXPECT_EQ(scene->iSceneManagableObjects->back().get(), static_cast<Ludora::ISceneManagable*>(&a));
    scene->Update();
    // Half a turn can come out as +π or −π, so the sign is dropped.
    EXPECT_NEAR(std::abs(a.sprite()->rotation()), Ludora::LuMath::RAD_180, 1e-9);  // the target lies left
    tick(18);                                                                      // 0.3 s: still whole
    EXPECT_DOUBLE_EQ(a.sprite()->alpha(), 1);
    EXPECT_DOUBLE_EQ(a.sprite()->scaleX(), 1);
    // 18 + 59 = 77 frames is about 1.283 s, one frame short of the end. The 78th completes 1.3 s:
    // the alert has shrunk to half size, is hidden and has left the scene's list.
    tick(59);
    EXPECT_TRUE(a.isAlive());
    tick(1);  // 1.3 s
    EXPECT_FALSE(a.isAlive());
    EXPECT_FALSE(a.sprite()->visible());
    EXPECT_NEAR(a.sprite()->scaleX(), 0.5, 1e-9);
    EXPECT_NE(scene->iSceneManagableObjects->back().get(), static_cast<Ludora::ISceneManagable*>(&a));
}

}  // namespace
