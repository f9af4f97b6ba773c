// Chain missiles in a running world: who leads and who follows, the snake in flight, deaths in
// the snake and the chain replaced at a continue and at a restart.
#include "game/Gll/Entity/Ennemy/MissileChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/Gll/Entity/Ennemy/MissileFixture.h"

namespace {

using Vx::MissileChain;

class MissileChainTest : public test::MissileWorldTest {
  protected:
    // Chain missiles placed waiting, the first at (x, y), each next one `spacing` behind it on a
    // line heading `heading` radians.
    std::vector<MissileChain*> snake(int n, double x, double y, double spacing, double heading = 0) {
        std::vector<MissileChain*> members;
        for (int i = 0; i < n; ++i)
            members.push_back(&place<MissileChain>(*world->_poolMissileChain, "MissileChain",
                                                   x - i * spacing * std::cos(heading),
                                                   y - i * spacing * std::sin(heading)));
        return members;
    }
    display::TexturePtr picture(std::string_view name) {
        return world->assetGame->GetTextureAtlas("Ennemies")->getTexture(name);
    }
    static std::vector<Vx::IChainable*> members(std::initializer_list<MissileChain*> list) {
        return {list.begin(), list.end()};
    }
    static const std::vector<Vx::IChainable*>& chained() { return MissileChain::chain()->listIChainable(); }
    // A snake of n placed on a line heading 20 degrees down towards the plane, flown two seconds:
    // one to appear, one to close up.
    void fly(int n) {
        planeAt(300 + 500 * std::cos(deg(20)), 150 + 500 * std::sin(deg(20)));
        s = snake(n, 300, 150, 60, deg(20));
        frames(120);
    }

    std::vector<MissileChain*> s;
};

TEST_F(MissileChainTest, TheFirstPlacedLeadsTowardsThePlaneAndTheNextFollowsIt) {
    auto s = snake(2, 300, 200, 60);
    MissileChain &head = *s[0], &next = *s[1];
    EXPECT_EQ(chained(), members({&head, &next}));
    EXPECT_TRUE(head.chainLink()->isHeadChain);
    EXPECT_EQ(head.entImage()->texture(), picture("MissileChainHead"));
    EXPECT_DOUBLE_EQ(head.entImage()->width(), picture("MissileChain")->width());
    EXPECT_DOUBLE_EQ(head.factorSpeedRotation(), 1.3);
    EXPECT_DOUBLE_EQ(head.factorSpeedMouvement(), 1.05);
    EXPECT_EQ(head.chainLink()->target, plane().gpuSprite());
    EXPECT_EQ(head.target(), plane().gpuSprite());
    EXPECT_FALSE(next.chainLink()->isHeadChain);
    EXPECT_EQ(next.entImage()->texture(), picture("MissileChain"));
    EXPECT_EQ(next.chainLink()->target, head.gpuSprite());
    // It faces the tail of the one it follows, and smokes at once: no follower is linked yet.
    EXPECT_DOUBLE_EQ(next.gpuSprite()->rotation(), 0);
    EXPECT_TRUE(next.particlesSmokeTrail()->isEmitting());
    // The nose anchor sits on the nose, the tail anchor on the tail; neither shows.
    EXPECT_DOUBLE_EQ(next.headAnchor()->x(), next.entImage()->width());
    EXPECT_DOUBLE_EQ(next.tailAnchor()->x(), 0);
    EXPECT_FALSE(next.headAnchor()->visible() || next.tailAnchor()->visible());
}

TEST_F(MissileChainTest, ASnakeFliesLinkedNoseToTailSlowingTowardsItsTailWithSmokeOnlyThere) {
    fly(4);
    for (std::size_t i = 1; i < s.size(); ++i) {
        const Vx::ChainLink& link = *s[i]->chainLink();
        EXPECT_TRUE(link.isChained) << i;
        EXPECT_GT(link.distancePreviousChainLink, 30) << i;
        EXPECT_LE(link.distancePreviousChainLink, 48) << i;
        EXPECT_LE(std::abs(link.rotation - s[i - 1]->chainLink()->rotation), deg(25)) << i;
        EXPECT_NEAR(s[i]->factorSpeedMouvement(), std::pow(0.95, static_cast<double>(i)), 1e-9) << i;
        EXPECT_DOUBLE_EQ(s[i]->factorSpeedRotation(), 1.1) << i;
        EXPECT_TRUE(s[i - 1]->chainLink()->hadChildChained) << i;
        EXPECT_FALSE(s[i - 1]->particlesSmokeTrail()->isEmitting()) << i;
    }
    EXPECT_TRUE(s.back()->particlesSmokeTrail()->isEmitting());
    EXPECT_DOUBLE_EQ(s[0]->factorSpeedMouvement(), 1.05);
}

TEST_F(MissileChainTest, WhenTheLeaderDiesTheSecondLeadsTowardsThePlane) {
    fly(3);
    s[0]->DieByKill();
    EXPECT_EQ(chained(), members({s[1], s[2]}));
    EXPECT_TRUE(s[1]->chainLink()->isHeadChain);
    EXPECT_EQ(s[1]->entImage()->texture(), picture("MissileChainHead"));
    EXPECT_DOUBLE_EQ(s[1]->factorSpeedRotation(), 1.3);
    EXPECT_DOUBLE_EQ(s[1]->factorSpeedMouvement(), 1.05);
    EXPECT_EQ(s[1]->chainLink()->target, plane().gpuSprite());
    EXPECT_EQ(s[2]->chainLink()->target, s[1]->gpuSprite());
    frame();
    EXPECT_EQ(s[1]->target(), plane().gpuSprite());
    EXPECT_TRUE(s[2]->chainLink()->isChained);
}

TEST_F(MissileChainTest, WhenAMiddleMemberDiesTheOneBehindFollowsTheOneAheadOfIt) {
    fly(3);
    s[1]->DieByKill();
    EXPECT_EQ(chained(), members({s[0], s[2]}));
    EXPECT_EQ(s[2]->chainLink()->target, s[0]->gpuSprite());
    frame();
    EXPECT_EQ(s[2]->target(), s[0]->gpuSprite());
    // The gap is now a whole missile wider: it has fallen behind and speeds up like the leader.
    EXPECT_GT(s[2]->chainLink()->distancePreviousChainLink, 48);
    EXPECT_FALSE(s[2]->chainLink()->isChained);
    EXPECT_DOUBLE_EQ(s[2]->factorSpeedRotation(), 1.3);
    EXPECT_DOUBLE_EQ(s[2]->factorSpeedMouvement(), 1.05);
}

TEST_F(MissileChainTest, ANewTailKeepsItsFollowersMarkAndNoSmokeUntilSomeoneJoinsBehind) {
    fly(3);
    ASSERT_TRUE(s[1]->chainLink()->hadChildChained);
    s[2]->DieByKill();
    frames(30);
    EXPECT_TRUE(s[1]->chainLink()->hadChildChained);
    EXPECT_FALSE(s[1]->particlesSmokeTrail()->isEmitting());
    // A newcomer far behind unmarks it on its first update; the smoke comes back a frame later.
    auto& late = place<MissileChain>(*world->_poolMissileChain, "MissileChain", 30, 400);
    EXPECT_EQ(late.chainLink()->target, s[1]->gpuSprite());
    frames(2);
    EXPECT_FALSE(s[1]->chainLink()->hadChildChained);
    EXPECT_TRUE(s[1]->particlesSmokeTrail()->isEmitting());
}

TEST_F(MissileChainTest, AfterAContinueTheOldSnakeFliesOnOutsideTheNewChain) {
    fly(3);
    world->Continu();
    EXPECT_TRUE(chained().empty());
    auto& fresh = place<MissileChain>(*world->_poolMissileChain, "MissileChain", 100, 400);
    auto& second = place<MissileChain>(*world->_poolMissileChain, "MissileChain", 40, 400);
    EXPECT_EQ(chained(), members({&fresh, &second}));
    EXPECT_TRUE(fresh.chainLink()->isHeadChain);
    EXPECT_EQ(fresh.entImage()->texture(), picture("MissileChainHead"));
    frames(10);
    // The old ones keep their targets and flags, are never linked again, and leave nothing.
    EXPECT_TRUE(s[0]->isAlive() && s[1]->isAlive() && s[2]->isAlive());
    EXPECT_TRUE(s[0]->chainLink()->isHeadChain);
    EXPECT_EQ(s[0]->target(), plane().gpuSprite());
    EXPECT_EQ(s[2]->target(), s[1]->gpuSprite());
    EXPECT_FALSE(s[1]->chainLink()->isChained || s[2]->chainLink()->isChained);
    s[0]->DieByKill();
    s[1]->DieByKill();
    EXPECT_EQ(chained(), members({&fresh, &second}));
    EXPECT_TRUE(fresh.chainLink()->isHeadChain);
    EXPECT_EQ(s[2]->chainLink()->target, s[1]->gpuSprite());  // still the dead one's sprite
    frame();
    EXPECT_EQ(s[2]->target(), s[1]->gpuSprite());
}

TEST_F(MissileChainTest, ARestartRetiresEveryChainMissileIntoANewEmptyChain) {
    fly(3);
    Vx::Chain* before = MissileChain::chain();
    world->Restart();
    EXPECT_NE(MissileChain::chain(), before);
    EXPECT_TRUE(chained().empty());
    for (auto* m : s) EXPECT_FALSE(m->isAlive());
    EXPECT_EQ(MissileChain::chainHeadTarget(), plane().gpuSprite());
    auto& first = place<MissileChain>(*world->_poolMissileChain, "MissileChain", 100, 400);
    EXPECT_TRUE(first.chainLink()->isHeadChain);
}

TEST_F(MissileChainTest, ChainMissilesDieOnlyByContactTapOrEmp) {
    auto& m = place<MissileChain>(*world->_poolMissileChain, "MissileChain", 100, 100);
    EXPECT_EQ(m.timeLife(), 2147483647);
    m.DieByEmp();
    EXPECT_EQ(m.state(), kDieing);
    EXPECT_EQ(counter().NbMissileKilled, 1);
    EXPECT_EQ(chained(), members({&m}));
    frames(60);
    EXPECT_FALSE(m.isAlive());
    EXPECT_TRUE(chained().empty());  // it left at its death, not at the start of its fade
}

}  // namespace
