// The chain's rules on plain members whose anchors the tests put where they want them.
#include "game/Gll/ObjUtil/Chain/Chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/Gll/Entity/Behavior/MoveableProps.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace {

using Vx::Chain;
using Vx::ChainLink;

double deg(double d) {
    return d * std::numbers::pi / 180;
}

// A member with its sprite at the origin and its two anchors where the test puts them.
struct Member : Vx::MoveableProps, Vx::IChainable {
    // The link below is initialised from these three, so they must stay declared before it.
    std::shared_ptr<display::Sprite> sprite = std::make_shared<display::Sprite>();
    std::shared_ptr<display::Quad> head = std::make_shared<display::Quad>(10, 10);
    std::shared_ptr<display::Quad> tail = std::make_shared<display::Quad>(10, 10);
    // chainLink is const yet hands out a pointer through which the chain writes, which needs the
    // link to be mutable.
    mutable ChainLink link{head, tail, sprite};
    std::vector<std::string> calls;

    // As children of the sprite the anchors follow its position, rotation and scale, which the gap
    // measurement relies on.
    Member() {
        sprite->addChild(head);
        sprite->addChild(tail);
    }
    ChainLink* chainLink() const override { return &link; }
    // Records the call and takes the leader's factors, 1.3 for turning and 1.05 for moving; kKeep
    // leaves the other two properties as they are.
    void IsHeadOfChain() override {
        calls.push_back("head");
        link.isHeadChain = true;
        SetMoveableProps(kKeep, Chain::kFactorRotationHead, kKeep, Chain::kFactorMouvementHead);
    }
    // Leaves no record, so a member that moves from tail to body still shows a single "tail" in
    // its calls.
    void IsBodyOfChain() override { link.isHeadChain = false; }
    void IsTailOfChain() override {
        calls.push_back("tail");
        link.isHeadChain = false;
    }
};

// The chain links followers up to a gap of 48 and a heading difference of 25 degrees, with the
// plane as the leader's target. The plane is declared first because the chain is built from it.
class ChainTest : public ::testing::Test {
  protected:
    std::shared_ptr<display::Quad> plane = std::make_shared<display::Quad>(20, 20);
    Chain chain{plane, 48, deg(25)};
    Member a, b, c, d;
};

TEST_F(ChainTest, TheFirstMemberLeadsTowardsTheTargetAndEachLaterOneFollowsTheOneBefore) {
    chain.AddIChainable(&a);
    chain.AddIChainable(&b);
    chain.AddIChainable(&c);
    // The leader is told its role once, when it joins; later members do not repeat the call.
    EXPECT_EQ(a.calls, std::vector<std::string>{"head"});
    EXPECT_EQ(b.calls, std::vector<std::string>{"tail"});
    EXPECT_EQ(a.link.target, plane);
    EXPECT_EQ(b.link.target, a.sprite);
    EXPECT_EQ(c.link.target, b.sprite);
    EXPECT_DOUBLE_EQ(a.factorSpeedRotation(), 1.3);
    EXPECT_DOUBLE_EQ(a.factorSpeedMouvement(), 1.05);
    EXPECT_EQ(chain.GetPreviousIChainable(&c), &b);
    // The leader and an object outside the chain give the same null, so a null alone does not tell
    // which of the two it was.
    EXPECT_EQ(chain.GetPreviousIChainable(&a), nullptr);
    EXPECT_EQ(chain.GetPreviousIChainable(&d), nullptr);
}

// A follower links when the gap is at most 48, both headings have the same sign and they differ by
// less than 25 degrees. Linked, it turns at 1.1 and moves at 0.95 times the speed of the one
// ahead, capped at 1; at a gap of 30 it drops to 1 and 0.8. Near but not aligned, it keeps its
// factors and the other's mark. Beyond 48 it clears that mark and takes 1.3 and 1.05 to catch up.
// A heading of 0 or NaN never links here.
TEST_F(ChainTest, AFollowerLinksWhenCloseAndAlignedAndTakesItsSpeedFromTheOneAhead) {
    struct Case {
        const char* what;
        double gap, aheadHeading, heading;
        bool linked;
        bool aheadHadChildChained;  // after the update; it starts true
        double turn, move;          // the follower's factors after the update; it starts at 0.5 and 0.5
    } cases[] = {
        {"gap exactly 48, 10 and 30 degrees", 48, deg(10), deg(30), true, true, 1.1, 0.95},
        {"gap exactly 30: close behind", 30, deg(10), deg(30), true, true, 1, 0.8},
        {"24.9 degrees apart", 40, deg(10), deg(34.9), true, true, 1.1, 0.95},
        {"25.1 degrees apart", 40, deg(10), deg(35.1), false, true, 0.5, 0.5},
        {"both headings negative", 40, deg(-100), deg(-90), true, true, 1.1, 0.95},
        {"headings either side of 0", 40, deg(10), deg(-10), false, true, 0.5, 0.5},
        {"either side of the seam, 2 degrees apart on screen", 40, deg(179), deg(-179), false, true, 0.5,
         0.5},
        {"flying exactly along +x", 40, 0, deg(5), false, true, 0.5, 0.5},
        {"the one ahead never updated", 40, std::nan(""), deg(5), false, true, 0.5, 0.5},
        {"fallen behind", 60, deg(10), deg(10), false, false, 1.3, 1.05},
    };
    for (const Case& k : cases) {
        Chain fresh(plane, 48, deg(25));
        Member ahead, follower;
        fresh.AddIChainable(&ahead);
        fresh.AddIChainable(&follower);
        // Both sprites and the follower's head stand at the origin, so the tail's x is the gap
        // itself.
        ahead.tail->setPosition(k.gap, 0);
        // Sets by hand what the leader's own update would have stored; the follower compares its
        // heading with this value.
        ahead.link.rotation = k.aheadHeading;
        ahead.link.hadChildChained = true;
        // 0.5 is a value the chain does not produce in these cases, so finding it afterwards means
        // the factors were left alone.
        follower.SetMoveableProps(Vx::IMoveable::kKeep, 0.5, Vx::IMoveable::kKeep, 0.5);
        ahead.SetMoveableProps(Vx::IMoveable::kKeep, Vx::IMoveable::kKeep, Vx::IMoveable::kKeep, 1.05);
        fresh.UpdateIChainable(follower, k.heading);
        EXPECT_DOUBLE_EQ(follower.link.distancePreviousChainLink, k.gap) << k.what;
        EXPECT_EQ(follower.link.isChained, k.linked) << k.what;
        EXPECT_EQ(ahead.link.hadChildChained, k.aheadHadChildChained) << k.what;
        EXPECT_DOUBLE_EQ(follower.link.rotation, k.heading) << k.what;
        EXPECT_DOUBLE_EQ(follower.factorSpeedRotation(), k.turn) << k.what;
        EXPECT_DOUBLE_EQ(follower.factorSpeedMouvement(), k.move) << k.what;
    }
}

TEST_F(ChainTest, ALinkedSnakeSlowsTowardsItsTail) {
    for (Member* m : {&a, &b, &c, &d}) chain.AddIChainable(m);
    // Each member 40 behind the tail of the one ahead, all heading 10 degrees.
    for (Member* m : {&a, &b, &c, &d}) m->tail->setPosition(40, 0);
    // The order from leader to tail matters: each follower reads the heading and speed that the
    // one ahead has just stored. That lets the slowing pass down the whole line in one round, to
    // 0.95, 0.9025 and about 0.857.
    for (Member* m : {&a, &b, &c, &d}) chain.UpdateIChainable(*m, deg(10));
    EXPECT_DOUBLE_EQ(a.factorSpeedMouvement(), 1.05);  // the leader's are never set here
    EXPECT_DOUBLE_EQ(b.factorSpeedMouvement(), 0.95);  // behind 1.05: f is capped at 1
    EXPECT_DOUBLE_EQ(c.factorSpeedMouvement(), 0.95 * 0.95);
    EXPECT_DOUBLE_EQ(d.factorSpeedMouvement(), 0.95 * 0.95 * 0.95);
    EXPECT_TRUE(a.link.hadChildChained && b.link.hadChildChained && c.link.hadChildChained);
    // The mark is set on a member by its follower's update, and the last one has no follower.
    EXPECT_FALSE(d.link.hadChildChained);
}

// The nose of b is 10 along its own axis, 20 once scaled, and the quarter turn points that down:
// (100, 40) becomes (100, 60). The tail of a is at (100, 100), so the gap is 40. Leaving out the
// scale would give 50, and measuring from the sprite 60.
TEST_F(ChainTest, TheGapIsMeasuredOnTheStageFromNoseToTail) {
    chain.AddIChainable(&a);
    chain.AddIChainable(&b);
    a.sprite->setPosition(100, 100);
    a.sprite->setRotation(deg(90));
    a.tail->setPosition(0, 0);
    b.sprite->setPosition(100, 40);
    b.sprite->setRotation(deg(90));
    b.sprite->setScale(2);
    b.head->setPosition(10, 0);  // 20 below its sprite once turned and scaled
    chain.GetDistanceBetweenIChainable(b, a);
    EXPECT_NEAR(b.link.distancePreviousChainLink, 40, 1e-9);
}

TEST_F(ChainTest, RemovingAMemberHandsItsPlaceOn) {
    struct Case {
        const char* what;
        int removed;  // among three members; 3: an object that is not one
        std::vector<int> left;
        int newLeader;  // −1: the leader stays
    } cases[] = {
        {"the leader", 0, {1, 2}, 1},
        {"the middle one", 1, {0, 2}, -1},
        {"the tail", 2, {0, 1}, -1},
        {"not a member", 3, {0, 1, 2}, -1},
    };
    for (const Case& k : cases) {
        Chain fresh(plane, 48, deg(25));
        // The fourth member is never added and serves as the object that is not in the chain.
        Member m[4];
        for (int i = 0; i < 3; ++i) fresh.AddIChainable(&m[i]);
        m[0].link.hadChildChained = m[1].link.hadChildChained = true;
        fresh.RemoveIChainable(&m[k.removed]);
        std::vector<int> left;
        // Pointers are compared as positions in m. The cast back to Member comes before the
        // subtraction, because IChainable is its second base and may lie at another address within
        // it.
        for (auto* member : fresh.listIChainable())
            left.push_back(static_cast<int>(static_cast<Member*>(member) - m));
        EXPECT_EQ(left, k.left) << k.what;
        // The second member is promoted: it gets the head call and the plane as target. The third
        // needs no change, as it already followed the second.
        if (k.newLeader >= 0) {
            const Member& leader = m[k.newLeader];
            EXPECT_EQ(leader.calls.back(), "head") << k.what;
            EXPECT_EQ(leader.link.target, plane) << k.what;
            EXPECT_EQ(m[2].link.target, leader.sprite) << k.what;  // already followed it
        }
        // The follower of the removed member must take the sprite ahead of the gap as its target,
        // or it would go on chasing one that has left.
        if (k.removed == 1) {
            EXPECT_EQ(m[2].link.target, m[0].sprite) << k.what;
        }
        if (k.removed == 2) {
            // Removal writes no flag: the one before a removed tail keeps its follower's mark.
            EXPECT_TRUE(m[1].link.hadChildChained) << k.what;
        }
    }
    // Removing from an empty chain must do nothing, and removing the single member must leave no
    // successor to promote.
    Chain empty(plane, 48, deg(25));
    empty.RemoveIChainable(&a);
    EXPECT_TRUE(empty.listIChainable().empty());
    Chain one(plane, 48, deg(25));
    one.AddIChainable(&a);
    one.RemoveIChainable(&a);
    EXPECT_TRUE(one.listIChainable().empty());
}

// With no one ahead no gap is measured, so the stored distance decides: 30 leaves the factors at
// 0.7, while 50, beyond the limit of 48, gives the catching-up factors 1.3 and 1.05. The linked
// mark is cleared in the first update already.
TEST_F(ChainTest, AnObjectOutsideTheChainHasNoOneAheadAndLeavesTheChainAsItIs) {
    chain.AddIChainable(&a);
    d.link.isChained = true;
    d.SetMoveableProps(Vx::IMoveable::kKeep, 0.7, Vx::IMoveable::kKeep, 0.7);
    d.link.distancePreviousChainLink = 30;
    chain.UpdateIChainable(d, deg(10));
    EXPECT_FALSE(d.link.isChained);
    EXPECT_DOUBLE_EQ(d.factorSpeedMouvement(), 0.7);  // its last gap was within 48
    d.link.distancePreviousChainLink = 50;
    chain.UpdateIChainable(d, deg(10));
    EXPECT_DOUBLE_EQ(d.factorSpeedRotation(), 1.3);
    EXPECT_DOUBLE_EQ(d.factorSpeedMouvement(), 1.05);
    // Updating an outsider does not make it a member, nor does it disturb the leader.
    EXPECT_EQ(chain.listIChainable().size(), 1u);
    EXPECT_EQ(chain.GetPreviousIChainable(&a), nullptr);
}

}  // namespace
