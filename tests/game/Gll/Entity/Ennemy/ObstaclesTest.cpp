// Mines and asteroids in the game world: the appear second, the sway and rise, the drift, the wrap,
// the big asteroid's split and its pieces' burst, and the tap-to-kill circles of slow motion.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "framework/Helper/HlpDisplayObject.h"
#include "game/Gll/Entity/Ennemy/AsteroidBig.h"
#include "game/Gll/Entity/Ennemy/AsteroidSmall.h"
#include "game/Gll/Entity/Ennemy/Mine.h"
#include "game/Gll/Entity/EntityStateType.h"
#include "game/Gll/Entity/Fx/ExplosionFx.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "game/Gll/GameMaster/Placer/Placer.h"
#include "game/Gll/ObjUtil/RuntimeClock.h"
#include "game/Gll/Physic/PhysicCbType.h"
#include "platform/display/RenderToImage.h"
#include "platform/display/Touch.h"
#include "tests/game/Scene/_Base/WorldFixture.h"

namespace {

using Vx::AsteroidBig;
using Vx::AsteroidSmall;
using Vx::EntityStateType;
using Vx::Mine;
using PoolPtr = Vx::BaseGameSc::PoolPtr;
constexpr double kPi = std::numbers::pi;
// The wrap and edge checks count in these world sizes: with a margin r, leaving at the top (y
// below −r) brings an obstacle back at H + r / 2.
constexpr double W = 800, H = 450;

// What the tests need of the three classes, whichever one a row names.
struct Kind {
    const char* name;
    const char* type;  // the entity type placed
    // A pointer to member rather than a pool, because the Kind constants are built before any
    // world exists; poolOf applies it to the current test's world.
    PoolPtr Vx::BaseGameSc::*pool;
    std::string_view picture;
    // Switches the slow-motion look on or off for one pooled object, dead or alive.
    void (*slowMow)(Ludora::IPoolable&, bool on);
    const display::FilledCircle& (*circle)(Ludora::IPoolable&);
};

// T lives on only inside the two lambdas. They capture nothing, so they convert to the plain
// function pointers of Kind, and one table row can then drive three unrelated classes. The casts
// are to references, so a pool holding another class throws std::bad_cast instead of handing back
// null.
template <class T>
Kind kindOf(const char* name, const char* type, PoolPtr Vx::BaseGameSc::*pool, std::string_view picture) {
    return {name,
            type,
            pool,
            picture,
            [](Ludora::IPoolable& o, bool on) {
                auto& e = dynamic_cast<T&>(o);
                on ? e.SetAnimSlowMow() : e.RemoveAnimSlowMow();
            },
            [](Ludora::IPoolable& o) -> const display::FilledCircle& {
                return *dynamic_cast<T&>(o).ShapeKillTouch();
            }};
}

const Kind kMine = kindOf<Mine>("mine", "Mine", &Vx::BaseGameSc::_poolMine, "Mine");
const Kind kBig = kindOf<AsteroidBig>("big", "AsteroidBig", &Vx::BaseGameSc::_poolAsteroidBig, "AsteroidBig");
const Kind kSmall =
    kindOf<AsteroidSmall>("small", "AsteroidSmall", &Vx::BaseGameSc::_poolAsteroidSmall, "AsteroidSmall");

// The angle brought into [−π, π).
double wrapped(double a) {
    // Takes away the nearest whole number of turns, so 3π/2 becomes −π/2. Two headings on either
    // side of ±π then differ by a small angle, not by almost a full turn.
    return std::remainder(a, 2 * kPi);
}

// Each test gets its own world, already entered. Tests that go through several cases call Restart
// between them, so that a placement takes the pool's objects from index 0 again.
class ObstaclesTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        makeWorld();
        enter();
    }
    const PoolPtr& poolOf(const Kind& k) const { return world.get()->*k.pool; }
    // Indexes the pool's whole list, dead objects included, so it also works before anything is
    // placed. After a Restart the first placement is found at index 0 and the second at index 1.
    Vx::VxEntity& entity(const Kind& k, std::size_t i = 0) const {
        return dynamic_cast<Vx::VxEntity&>(*poolOf(k)->iPoolableObjects()[i]);
    }
    template <class T>
    T& first(const Kind& k) const {
        return dynamic_cast<T&>(entity(k));
    }
    // Goes through the Placer as the game does, so placement rules such as the edge heading and
    // the alerts apply. The state is a request: a small asteroid asked to wait moves at once.
    void place(const Kind& k, double x, double y, int state, int count = 1) {
        const display::Point at{x, y};
        Vx::Placer::Place(*poolOf(k), k.type, count, 2, state, &at);
    }
    // Membership of the collision space is what lets an obstacle be hit, so the tests check it
    // apart from isAlive: a waiting mine is alive but not in the space.
    bool inSpace(const Vx::VxEntityBase& e) const {
        return world->_physicSpaceCollision->contains(*e.physicBody());
    }
    int alive(const PoolPtr& pool) const {
        int n = 0;
        for (const auto& o : pool->iPoolableObjects()) n += o->isAlive();
        return n;
    }
    // Each tap takes a new finger number, so the stage can't take it for a continuation of an
    // earlier touch. Both ends share the point and no frame runs between them, so whatever the tap
    // causes is visible as soon as this returns.
    void tap(double x, double y) {
        display::Stage& stage = Ludora::LuLudora::gpu()->stage();
        stage.touchBegan(++finger, x, y);
        stage.touchEnded(finger, x, y);
    }
    // The pool hangs on Mine, but the tests find the asteroids' explosions in it too. Gives the
    // first live one, or null when none is playing, so callers must check before using it.
    const Vx::ExplosionFx* explosion() const {
        for (const auto& o : Mine::poolExplosion->iPoolableObjects())
            if (o->isAlive()) return dynamic_cast<const Vx::ExplosionFx*>(o.get());
        return nullptr;
    }
    // The picture's larger side, from the atlas.
    double largerSide(const Kind& k) const {
        const display::TexturePtr t = world->assetGame->GetTextureAtlas("Ennemies")->getTexture(k.picture);
        return std::max(t->width(), t->height());
    }
    double pictureHeight(const Kind& k) const {
        return world->assetGame->GetTextureAtlas("Ennemies")->getTexture(k.picture)->height();
    }

    int finger = 0;
};

TEST_F(ObstaclesTest, EachHasItsPictureBodyAndMargins) {
    struct Case {
        const Kind& kind;
        const physics::CallbackType& cbType;
        // The radius is in pixels; the two shares are fractions of the picture's larger side. They
        // are independent: a small asteroid wraps at a third of its side but is placed by the
        // whole of it.
        double killRadius, mirrorShare, placeShare;
    } cases[] = {
        {kMine, Vx::PhysicCbType::CBTYPE_MINE(), 18, 1, 1},
        {kBig, Vx::PhysicCbType::CBTYPE_ASTEROID_BIG(), 32, 2.0 / 3, 2.0 / 3},
        {kSmall, Vx::PhysicCbType::CBTYPE_ASTEROID_SMALL(), 16, 1.0 / 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        Vx::VxEntity& e = entity(c.kind);
        EXPECT_EQ(e.entityType(), "Mine");  // the asteroids take their own type at their first placement
        EXPECT_FALSE(e.isAlive());
        EXPECT_DOUBLE_EQ(e.radiusDoMirrorable(), largerSide(c.kind) * c.mirrorShare);
        EXPECT_DOUBLE_EQ(e.radiusPlacable(), largerSide(c.kind) * c.placeShare);
        const physics::Body& body = *e.physicBody();
        EXPECT_EQ(body.callbackType(), c.cbType);
        // Compared as a VxEntityBase pointer, since that is the type the address is stored under;
        // the address of another base of the same object may differ.
        EXPECT_EQ(body.userData(), static_cast<Vx::VxEntityBase*>(&e));
        ASSERT_EQ(body.shapes().size(), 1u);
        EXPECT_EQ(body.shapes()[0].kind(), physics::ShapeKind::Circle);
        // The physical circle follows the picture's height alone, while the margins above follow
        // its larger side, so a wide picture reaches past its body.
        EXPECT_DOUBLE_EQ(body.shapes()[0].radius(), pictureHeight(c.kind) / 2);
        EXPECT_EQ(body.shapes()[0].filter(), physics::InteractionFilter{});
        // The circle lies beneath the picture, which takes no touches.
        const display::FilledCircle& circle = c.kind.circle(*poolOf(c.kind)->iPoolableObjects()[0]);
        EXPECT_EQ(e.gpuSprite()->getChildIndex(&circle), 0);
        EXPECT_DOUBLE_EQ(circle.radius(), c.killRadius);
        EXPECT_EQ(circle.color(), 0xF2001Fu);
        EXPECT_FALSE(circle.visible());
        EXPECT_FALSE(e.gpuSprite()->getChildAt(1)->touchable());
    }
}

TEST_F(ObstaclesTest, AMineWaitsItsAppearSecondThenRisesSwayingInStepWithTheOthers) {
    for (double scale : {1.0, 0.2}) {
        SCOPED_TRACE(scale);
        world->Restart();
        world->setTimeScale(scale);
        // The appear second in real frames: 60 at full speed, 60 / 0.2 = 300 in slow motion.
        const int second = static_cast<int>(std::lround(60 / scale));
        place(kMine, 200, 300, EntityStateType::WaitToAppears);
        frames(17);
        place(kMine, 500, 300, EntityStateType::WaitToAppears);
        Mine& a = first<Mine>(kMine);
        auto& b = dynamic_cast<Mine&>(entity(kMine, 1));
        // The first mine has now had 17 + (second − 18) frames, one short of its second: 59 of 60
        // at full speed, 299 of 300 in slow motion. The next single frame must switch it.
        frames(second - 18);
        // Waiting: where it was placed, out of the space.
        EXPECT_EQ(a.state(), EntityStateType::WaitToAppears);
        EXPECT_DOUBLE_EQ(a.x(), 200);
        EXPECT_DOUBLE_EQ(a.y(), 300);
        EXPECT_FALSE(inSpace(a));
        frames(1);
        EXPECT_EQ(a.state(), EntityStateType::MoveSinusoidVertical);
        EXPECT_TRUE(inSpace(a));
        // The second mine was placed 17 frames after the first, so its own second ends exactly
        // here.
        frames(17);
        ASSERT_EQ(b.state(), EntityStateType::MoveSinusoidVertical);
        for (int f = 0; f < 40; ++f) {
            // The sway follows the runtime's clock, which slow motion does not slow.
            const double t = Vx::GetTimer();
            const double ax = a.x(), ay = a.y(), bx = b.x();
            frames(1);
            // Slow motion shrinks the step but not the phase: at scale 0.2 the sway is at most 0.1
            // a frame, yet it turns round at the same moments as at full speed.
            EXPECT_NEAR(a.x() - ax, std::cos(t * 0.002) * 0.5 * scale, 1e-9);
            // Equal steps although the mines were placed 17 frames apart: the phase comes from the
            // shared clock and not from a mine's age.
            EXPECT_NEAR(b.x() - bx, a.x() - ax, 1e-9);
            EXPECT_NEAR(a.y() - ay, -0.5 * scale, 1e-9);
        }
        // The body follows the sprite.
        EXPECT_DOUBLE_EQ(a.physicBody()->position().x, a.x());
        EXPECT_DOUBLE_EQ(a.physicBody()->position().y, a.y());
    }
}

TEST_F(ObstaclesTest, LeavingByMoreThanTheMarginComesBackHalfAMarginBeyondTheOppositeEdge) {
    // Placed moving, within one frame's step of leaving by more than their margin r.
    struct Case {
        const Kind& kind;
        int state;
        // Functions of r, because the margin depends on the picture's size and is known only once
        // the entity is at hand.
        double (*startX)(double r), (*startY)(double r);
        bool alongX;
        double (*expected)(double r);
    } cases[] = {
        // A mine rises 0.5 a frame.
        {kMine, EntityStateType::MoveSinusoidVertical, [](double) { return 400.0; },
         [](double r) { return -r + 0.3; }, false, [](double r) { return H + r / 2; }},
        // A small asteroid bursts at most 1.4 a frame; its margin is a third of its larger side.
        {kSmall, EntityStateType::Move, [](double r) { return W + r + 2; }, [](double) { return 200.0; },
         true, [](double r) { return -r / 2; }},
        // A big asteroid drifts at most 0.35 a frame.
        {kBig, EntityStateType::Move, [](double r) { return -r - 1; }, [](double) { return 200.0; }, true,
         [](double r) { return W + r / 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        world->Restart();
        Vx::VxEntity& e = entity(c.kind);
        const double r = e.radiusDoMirrorable();
        // The mine starts 0.3 inside its limit and the 0.5 rise carries it to −r − 0.2. The
        // asteroids start outside by more than one step can undo: 2 against 1.4 for the small one,
        // 1 against 0.35 for the big one. All three are therefore beyond the margin after a single
        // frame, whatever heading was drawn.
        place(c.kind, c.startX(r), c.startY(r), c.state);
        frames(1);
        // An exact match, since the wrap comes after the step and sets the coordinate outright; no
        // remainder of the step is carried over.
        EXPECT_DOUBLE_EQ(c.alongX ? e.x() : e.y(), c.expected(r));
    }
}

TEST_F(ObstaclesTest, ABigAsteroidHeadsInwardFromItsEdgeAndDriftsThatWay) {
    // For the big asteroid the placing margin equals the wrap margin, so it starts right on the
    // limit and a step outwards would wrap it.
    const double r = entity(kBig).radiusPlacable();
    struct Case {
        const char* name;
        // The middle of the allowed quarter turn. The y axis points down, so π / 2 leads in from
        // the top and −π / 2 from the bottom. The rows at x = 1 and x = 799 lie just inside the
        // side edges, where y has to decide; at x = 0 the left edge wins even though y is outside
        // as well.
        double x, y, inward;
        bool drifts;  // comes in without wrapping (from the corner it may leave downwards)
    } cases[] = {
        {"left", -r, 200, 0, true},
        {"right", W + r, 200, kPi, true},
        {"top", 300, -r, kPi / 2, true},
        {"top, x = 1", 1, -r, kPi / 2, true},
        {"bottom", 799, H + r, -kPi / 2, true},
        {"corner: x first", 0, H + r, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The heading is drawn at random, so each edge is tried several times to give a draw
        // outside the quarter turn a chance to show.
        for (int draw = 0; draw < 8; ++draw) {
            world->Restart();
            place(kBig, c.x, c.y, EntityStateType::WaitToAppears);
            auto& big = first<AsteroidBig>(kBig);
            // Needed at the right edge, where the middle is π: a heading of −3.0 gives −6.14,
            // which wraps to 0.14 and passes.
            const double off = wrapped(big.angleRdmTragejectory() - c.inward);
            EXPECT_GE(off, -kPi / 4);
            EXPECT_LT(off, kPi / 4);
            frames(60);
            ASSERT_EQ(big.state(), EntityStateType::Move);
            EXPECT_TRUE(inSpace(big));
            frames(120);
            if (!c.drifts) continue;
            const double dx = big.x() - c.x, dy = big.y() - c.y;
            EXPECT_NEAR(wrapped(std::atan2(dy, dx) - big.angleRdmTragejectory()), 0, 1e-9);
            // Only the 120 frames after the wait count as flight. The bounds of 0.1 and 0.35 a
            // frame mean 12 to 42 pixels covered in that time.
            const double perFrame = std::hypot(dx, dy) / 120;
            EXPECT_GE(perFrame, 0.1 - 1e-9);
            EXPECT_LT(perFrame, 0.35);
        }
    }
}

// Inside the screen there is no edge to head away from, so placement leaves the heading alone,
// even one left over from the object's previous life.
TEST_F(ObstaclesTest, ABigAsteroidPlacedInsideKeepsTheHeadingItHad) {
    auto& big = first<AsteroidBig>(kBig);
    world->Restart();
    // Read after the Restart, so a heading changed by the restart is already in the value compared
    // below.
    const double drawnAtStart = big.angleRdmTragejectory();
    place(kBig, 400, 200, EntityStateType::WaitToAppears);
    EXPECT_DOUBLE_EQ(big.angleRdmTragejectory(), drawnAtStart);
    // Frees the object so that the next placement takes this same one; left alive, the pool would
    // hand out another and `big` would not be the one placed.
    big.SetDieProperties();
    place(kBig, -40, 200, EntityStateType::WaitToAppears);
    const double fromTheLeft = big.angleRdmTragejectory();
    EXPECT_NE(fromTheLeft, drawnAtStart);
    big.SetDieProperties();
    place(kBig, 400, 200, EntityStateType::WaitToAppears);
    EXPECT_DOUBLE_EQ(big.angleRdmTragejectory(), fromTheLeft);
}

TEST_F(ObstaclesTest, ABigAsteroidBreaksIntoAsManyOfThreeSmallOnesAsThePoolHasFree) {
    struct Case {
        // The rows count on a pool of 30: 28 taken leaves room for two of the three pieces, and 30
        // taken leaves none. A full pool is no error; the big one still dies and is counted.
        int taken, expected;
    } cases[] = {{0, 3}, {28, 2}, {30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        world->Restart();
        world->currentSceneCounter = {};
        for (int i = 0; i < c.taken; ++i) place(kSmall, 100, 100, EntityStateType::Move);
        place(kBig, -40, 200, EntityStateType::WaitToAppears);
        auto& big = first<AsteroidBig>(kBig);
        // 60 frames of waiting and 30 of drifting, so the asteroid dies away from where it was
        // placed and the pieces' position can't be mistaken for the placement point.
        frames(90);
        const int alerts = alive(world->_poolAlert);
        const double x = big.x(), y = big.y();
        big.DieByKill();
        big.DieByKill();  // a second contact of the same step changes nothing
        EXPECT_FALSE(big.isAlive());
        EXPECT_FALSE(inSpace(big));
        EXPECT_EQ(world->currentSceneCounter.NbAsteroidKilled, 1);
        EXPECT_EQ(alive(world->_poolAsteroidSmall), c.taken + c.expected);
        EXPECT_EQ(alive(world->_poolAlert), alerts);  // the pieces come without alerts
        // The objects already taken fill the first indexes, so the pieces are found right after
        // them.
        for (int i = c.taken; i < c.taken + c.expected; ++i) {
            auto& piece = dynamic_cast<AsteroidSmall&>(entity(kSmall, static_cast<std::size_t>(i)));
            EXPECT_EQ(piece.entityType(), "AsteroidSmall");
            EXPECT_DOUBLE_EQ(piece.x(), x);
            EXPECT_DOUBLE_EQ(piece.y(), y);
            EXPECT_EQ(piece.state(), EntityStateType::Move);
            EXPECT_TRUE(inSpace(piece));
            EXPECT_GE(piece.angleRdmTragejectory(), -kPi);
            EXPECT_LT(piece.angleRdmTragejectory(), kPi);
        }
    }
}

TEST_F(ObstaclesTest, ASmallAsteroidBurstsAwayAtFourTimesItsSpeedEasingToItsDriftOverOneSecond) {
    for (double scale : {1.0, 0.2}) {
        SCOPED_TRACE(scale);
        world->Restart();
        world->_plane->SetDieProperties();  // out of the asteroid's way
        world->setTimeScale(scale);
        // Asked to wait, it moves at once all the same.
        place(kSmall, 400, 200, EntityStateType::WaitToAppears);
        auto& small = first<AsteroidSmall>(kSmall);
        EXPECT_EQ(small.state(), EntityStateType::Move);
        EXPECT_TRUE(inSpace(small));
        EXPECT_DOUBLE_EQ(small._speedFactoreStartExplode, 4);
        // Pixels per frame once the burst is over. With a factor of 0.4 at full speed that is 0.2,
        // and the first frame covers four times as much, 0.8.
        const double speed = 0.5 * small.speedFactoreRdmTragejectory() * scale;
        EXPECT_GE(small.speedFactoreRdmTragejectory(), 0.2);
        EXPECT_LT(small.speedFactoreRdmTragejectory(), 0.7);
        const int second = static_cast<int>(std::lround(60 / scale));
        // The 30 extra frames check that the factor stays at 1. Even the fastest asteroid covers
        // only about 80 pixels in all, so it never reaches an edge, where a wrap would spoil the
        // distances.
        for (int f = 1; f <= second + 30; ++f) {
            // Read before the frame, because a frame moves by the current factor and eases it only
            // for the next: the first one moves at the full 4.
            const double burst = small._speedFactoreStartExplode;
            const double x = small.x(), y = small.y(), spin = small.gpuSprite()->rotation();
            frames(1);
            // Clamped once the second is over. The easing is cubic, so the burst holds long and
            // drops late: halfway, t = 0.5 still gives 4 − 3 × 0.125 = 3.625.
            const double t = std::min(1.0, f * scale / 60);
            EXPECT_NEAR(small._speedFactoreStartExplode, 4 - 3 * t * t * t, 1e-9) << f;
            EXPECT_NEAR(std::hypot(small.x() - x, small.y() - y), speed * burst, 1e-9) << f;
            // No scale here: the spin keeps its full step per frame in slow motion, unlike the
            // flight.
            EXPECT_NEAR(wrapped(small.gpuSprite()->rotation() - spin), small.rotationSpriteStepAsteroid(),
                        1e-12);
        }
    }
}

TEST_F(ObstaclesTest, DuringSlowMotionATapKillsCountsAndExplodesWhereTheFingerWas) {
    struct Case {
        const Kind& kind;
        int state;
        const char* explosion;
        std::int32_t Vx::SceneCounter::*counter;
        // Small asteroids alive after the kill. In the small asteroid's own row 0 also shows that
        // the tapped one is gone.
        int pieces;
        // With the plane down a tap still kills and explodes, but the kill is not counted.
        bool planeAlive;
    } cases[] = {
        {kMine, EntityStateType::WaitToAppears, "ExplosionWhite", &Vx::SceneCounter::NbMineKilled, 0, true},
        {kBig, EntityStateType::WaitToAppears, "ExplosionWhiteBig", &Vx::SceneCounter::NbAsteroidKilled, 3,
         true},
        {kSmall, EntityStateType::Move, "ExplosionWhite", &Vx::SceneCounter::NbAsteroidKilled, 0, true},
        {kMine, EntityStateType::WaitToAppears, "ExplosionWhite", &Vx::SceneCounter::NbMineKilled, 0, false},
    };
    int bubbled = 0;
    // A touch the circle let through would bubble up to this layer, so the count shows whether one
    // escaped.
    world->layoutEnnemies->addEventListener(display::events::Touch, [&](runtime::Event&) { ++bubbled; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + (c.planeAlive ? "" : ", plane down"));
        world->Restart();
        world->currentSceneCounter = {};
        if (!c.planeAlive) {
            frames(4);  // a plane loses life at most once in a few updates
            world->_plane->RemoveLife(world->_plane->life());
        }
        place(c.kind, 400, 300, c.state);
        // Placed inside the screen, a mine or a big asteroid has its edge alert on top of it.
        for (const auto& alert : world->_poolAlert->iPoolableObjects()) alert->SetDieProperties();
        Vx::VxEntity& e = entity(c.kind);
        Ludora::IPoolable& o = *poolOf(c.kind)->iPoolableObjects()[0];
        // Outside slow motion a tap goes by.
        tap(402, 301);
        EXPECT_TRUE(e.isAlive());
        c.kind.slowMow(o, true);
        tap(402, 301);
        EXPECT_FALSE(e.isAlive());
        EXPECT_EQ(bubbled, 0);  // the circle keeps its touches
        EXPECT_EQ(world->currentSceneCounter.*c.counter, c.planeAlive ? 1 : 0);
        const Vx::ExplosionFx* boom = explosion();
        ASSERT_TRUE(boom);
        EXPECT_EQ(boom->entityType(), c.explosion);
        EXPECT_DOUBLE_EQ(boom->x(), 402);
        EXPECT_DOUBLE_EQ(boom->y(), 301);
        EXPECT_EQ(alive(world->_poolAsteroidSmall), c.pieces);
        // One second later the one that waited does not come in.
        frames(70);
        EXPECT_FALSE(inSpace(e));
        EXPECT_EQ(e.state(),
                  c.state == EntityStateType::Move ? EntityStateType::Move : EntityStateType::WaitToAppears);
        EXPECT_DOUBLE_EQ(e.x(), 400);
        c.kind.slowMow(o, false);
        bubbled = 0;
    }
}

TEST_F(ObstaclesTest, SlowMotionShowsAPulsingCircleThatItsEndAndAStartPutAway) {
    for (const Kind* k : {&kMine, &kBig, &kSmall}) {
        SCOPED_TRACE(k->name);
        Ludora::IPoolable& o = *poolOf(*k)->iPoolableObjects()[0];
        const display::FilledCircle& circle = k->circle(o);
        // Also on a dead one, so that one born meanwhile shows it at once.
        k->slowMow(o, true);
        EXPECT_TRUE(circle.visible());
        EXPECT_TRUE(circle.touchable());
        EXPECT_DOUBLE_EQ(circle.alpha(), 0.6);
        // The pulse is half over: scale and alpha are at their peak. Six more frames bring it back
        // to rest.
        frames(6);  // 0.1 s of the enemy clock
        EXPECT_NEAR(circle.scaleX(), 1.2, 1e-9);
        EXPECT_NEAR(circle.alpha(), 0.8, 1e-9);
        frames(6);  // and back
        EXPECT_NEAR(circle.scaleY(), 1, 1e-9);
        // Stops partway through a pulse, so the reset checked next has something to undo.
        frames(3);
        k->slowMow(o, false);
        EXPECT_FALSE(circle.visible());
        EXPECT_FALSE(circle.touchable());
        EXPECT_DOUBLE_EQ(circle.alpha(), 0.6);
        EXPECT_DOUBLE_EQ(circle.scaleX(), 1);
        // A pulse still running would move the scale off 1 within these frames.
        frames(3);
        EXPECT_DOUBLE_EQ(circle.scaleX(), 1);  // the pulse has gone
        k->slowMow(o, true);
        world->Restart();
        EXPECT_FALSE(circle.visible());
        EXPECT_FALSE(circle.touchable());
    }
}

TEST_F(ObstaclesTest, RendersMinesAsteroidsAndTheirCirclesInSlowMotion) {
    place(kMine, 150, 300, EntityStateType::MoveSinusoidVertical);
    place(kMine, 620, 120, EntityStateType::MoveSinusoidVertical);
    place(kBig, 420, 260, EntityStateType::Move);
    place(kBig, 700, 330, EntityStateType::Move);
    for (const auto& alert : world->_poolAlert->iPoolableObjects()) alert->SetDieProperties();
    frames(2);
    first<AsteroidBig>(kBig).DieByKill();
    frames(30);
    std::filesystem::create_directories(VX_CONTACT_DIR);
    const Vx::VxEntity& mine = entity(kMine);
    // Pixels hold red in the top byte and blue in bits 8 to 15, so this asks for red to beat blue
    // by more than 40. The circle's colour 0xF2001F has 242 against 31.
    const auto red = [](std::uint32_t p) { return ((p >> 24) & 0xFF) > ((p >> 8) & 0xFF) + 40; };
    for (bool slow : {false, true}) {
        for (const Kind* k : {&kMine, &kBig, &kSmall})
            for (const auto& o : poolOf(*k)->iPoolableObjects()) k->slowMow(*o, slow);
        SDL_Surface* shot = display::renderToSurface(*world, 800, 450, 1);
        display::savePng(shot, std::filesystem::path(VX_CONTACT_DIR) /
                                   (slow ? "ObstaclesSlowMotion.png" : "Obstacles.png"));
        const int x = static_cast<int>(std::lround(mine.x())), y = static_cast<int>(std::lround(mine.y()));
        EXPECT_TRUE(red(display::pixelAt(shot, x, y)));
        // Between two of the mine's spikes, inside the rim of its circle.
        EXPECT_EQ(red(display::pixelAt(shot, x + 14, y + 6)), slow);
        // The surface belongs to the caller, so it is freed once the pixels have been read.
        SDL_FreeSurface(shot);
    }
}

}  // namespace
