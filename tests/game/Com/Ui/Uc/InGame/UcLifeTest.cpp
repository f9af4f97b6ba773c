// The hearts: slots shown for the max life, full hearts for the life, following the plane.
#include <gtest/gtest.h>

#include "game/Com/Ui/Uc/InGame/UcLife.h"
#include "tests/game/Com/Ui/Uc/InGame/HudFixture.h"

namespace {

class UcLifeTest : public test::HudTest {
  protected:
    // "F" a full heart, "E" an empty one, "-" a hidden slot.
    static std::string row(const Vx::UcLife& life) {
        std::string r;
        for (int i = 0; i < Vx::UcLife::kSlots; ++i)
            r += !life.heart(i).visible() ? '-' : life.isFull(i) ? 'F' : 'E';
        return r;
    }
};

TEST_F(UcLifeTest, TheRowShowsTheMaxLifeInSlotsAndTheLifeInFullHearts) {
    Vx::UcLife& life = enterHud().ucLife();
    EXPECT_EQ(row(life), "FFFEEE");  // the placeholders, until the first frame reads the plane
    struct Case {
        int maxLife, life;
        const char* row;
    } cases[] = {
        {6, 3, "FFFEEE"}, {4, 4, "FFFF--"}, {6, 0, "EEEEEE"}, {1, 1, "F-----"},
        {5, 2, "FFEEE-"}, {6, 6, "FFFFFF"}, {3, 0, "EEE---"}, {2, 1, "FE----"},
    };
    for (const Case& c : cases) {
        life.setMaxLife(c.maxLife);
        EXPECT_EQ(row(life), std::string(c.maxLife, 'F') + std::string(6 - c.maxLife, '-'))
            << "a new max life shows that many full hearts";
        life.setLife(c.life);
        EXPECT_EQ(row(life), c.row) << c.maxLife << " " << c.life;
        EXPECT_EQ(life.life(), c.life);
        EXPECT_EQ(life.MaxLife(), c.maxLife);
    }
}

TEST_F(UcLifeTest, TheRowFollowsThePlaneFrameByFrame) {
    Vx::UcLife& life = enterHud().ucLife();
    Vx::HeroPlane& plane = *world->_plane;
    plane.ConfigEntity("PlaneXWung");  // five hearts
    frames(4);  // a plane loses life at most once in a few updates
    EXPECT_EQ(row(life), "FFFFF-");
    plane.RemoveLife(2);
    frames(1);
    EXPECT_EQ(row(life), "FFFEE-");
    // Equipping a plane with another max life from the shop: its life equals its max.
    plane.ConfigEntity("PlaneEagle");
    frames(4);
    EXPECT_EQ(row(life), "FFF---");
    plane.RemoveLife(3);  // destroyed
    frames(1);
    EXPECT_EQ(row(life), "EEE---");
    world->Restart();  // a new party: the plane's full life again
    frames(1);
    EXPECT_EQ(row(life), "FFF---");
}

TEST_F(UcLifeTest, AChangeOfMaxLifeShowsTheMaxUntilTheNextFrame) {
    Vx::UcLife& life = enterHud().ucLife();
    Vx::HeroPlane& plane = *world->_plane;
    frames(4);  // a plane loses life at most once in a few updates
    plane.ConfigEntity("PlaneGhost");
    plane.RemoveLife(1);
    life.Update();
    EXPECT_EQ(row(life), "FFFF--");  // the life 3 was shown already; the new max refilled the row
    life.Update();
    EXPECT_EQ(row(life), "FFFE--");
}

}  // namespace
