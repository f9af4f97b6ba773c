/*
 * Presses the buttons of the "Plane" tab one after another in the same running world and checks
 * that the flying plane takes on the type with its life full. The profile's list of equipped
 * planes is read before and after, to show that the refit touches the plane in the world and not
 * what the player has equipped.
 */
#include "game/Com/Ui/Uc/Debug/UcPlaneDbg.h"

#include <gtest/gtest.h>

#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Gll/Entity/Hero/HeroPlane.h"
#include "tests/game/Com/Ui/Uc/Debug/DebugFixture.h"

namespace {

class UcPlaneDbgTest : public test::DebugTest {
  protected:
    std::vector<std::string> equippedPlanes() {
        return Vx::HlpInvotory::GetBonusTypeEquipedList(
            *profile().vecInventoryItemn, "Plane",
            Vx::GlobalProperties::bll->dicoDataSet().dicoConfConfigShop);
    }
};

TEST_F(UcPlaneDbgTest, EachButtonRefitsTheFlyingPlaneToItsTypeAndLeavesTheInventory) {
    makeWorld();
    enter();
    // Taken before the first press, as the reference for the comparison at the end.
    const auto equipped = equippedPlanes();
    const struct {
        const char* label;
        const char* type;
    } planes[] = {{"FullBack", "PlaneFullBack"}, {"Eagle", "PlaneEagle"},   {"Ghost", "PlaneGhost"},
                  {"XWung", "PlaneXWung"},       {"Faucon", "PlaneFaucon"}, {"Manta", "PlaneManta"},
                  {"Mirage", "PlaneMirage"}};
    for (const auto& plane : planes) {
        SCOPED_TRACE(plane.label);
        pressOn("Plane", plane.label);
        EXPECT_EQ(world->_plane->entityType(), plane.type);
        // Without this a plane with a maximum of 0 would pass the full-life check below as 0 == 0.
        EXPECT_GE(world->_plane->maxLife(), 1);
        EXPECT_EQ(world->_plane->life(), world->_plane->maxLife());
    }
    EXPECT_EQ(equippedPlanes(), equipped);
}

}  // namespace
