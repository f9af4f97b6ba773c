/*
 * Checks membership tests on nullable text lists, where a null or empty list answers no, and the
 * joining of mode and level into one name.
 */
#include <gtest/gtest.h>

#include "game/Bll/Model/Game/GamePartyContext.h"
#include "game/Bll/Model/Player/PlayerRefTypes.h"

namespace {

TEST(PlayerRefTypes, ListTestsAreExactAndSafeOnEmptyOrNullLists) {
    Vx::TextList none;
    Vx::TextList empty = std::vector<std::string>{};
    Vx::TextList used = std::vector<std::string>{"StoreDlTraceGooglePlay", "FULMIXRUSH"};
    EXPECT_FALSE(Vx::ActionRealisedService::ActionIsRealised(none, "StoreDlTraceGooglePlay"));
    EXPECT_FALSE(Vx::ActionRealisedService::ActionIsRealised(empty, "StoreDlTraceGooglePlay"));
    EXPECT_TRUE(Vx::ActionRealisedService::ActionIsRealised(used, "StoreDlTraceGooglePlay"));
    // Matching is by exact case, so stored entries and constants must agree letter for letter.
    EXPECT_FALSE(Vx::ActionRealisedService::ActionIsRealised(used, "storedltracegoogleplay"));
    EXPECT_TRUE(Vx::CheatCodesService::CheatCodeIsAlreadyUse(used, Vx::CheatCodesType::FulmixRush));
    EXPECT_FALSE(Vx::CheatCodesService::CheatCodeIsAlreadyUse(used, "fulmixrush"));
    EXPECT_FALSE(Vx::CheatCodesService::CheatCodeIsAlreadyUse(empty, "FULMIXRUSH"));
}

TEST(PlayerRefTypes, TheFullLevelNameKeysTheStatistics) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Vx::GamePartyContext{"Survival", "Fulmix"}.GetFullName()), "Survival_Fulmix");
}

}  // namespace
