/*
 * Checks that a single call to `isProdVersion` rewrites the whole group of global switches and the
 * analytics id, in either direction. The switches are static state, so the first check depends on
 * nothing in the process having written them earlier.
 */
#include "game/Global/GlobalConf.h"

#include <gtest/gtest.h>

using Vx::GlobalConf;

namespace {
// Snapshot of the switches, compared as a whole. `now` fills the fields by position, so its order
// must follow the declarations.
struct Switches {
    unsigned debugModeLevel;
    bool adMobDebug, planeDeadable, textBoxBorder, quadCentered, logOutAtStart;

    static Switches now() {
        return {GlobalConf::DEBUG_MODE_LEVEL,
                GlobalConf::DEBUG_AddMob_DebugMode,
                GlobalConf::DEBUG_PLANE_DEADABLE,
                GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER,
                GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED,
                GlobalConf::DEBUG_LogOutAtStart};
    }
    bool operator==(const Switches&) const = default;
};
}  // namespace

TEST(GlobalConf, TheProductionSwitchSetsEverySwitchBothWays) {
    // Before any switch is written the analytics id is the production one.
    EXPECT_EQ(GlobalConf::GoogleAnalyticsId, "UA-prod-id");
    // Values a test or a debug panel may have left behind are overwritten.
    GlobalConf::DEBUG_PLANE_DEADABLE = false;
    // These leftovers differ from what the debug setting expects, so the comparison fails if the
    // call skips one.
    GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER = true;
    GlobalConf::GoogleAnalyticsId = "left over";
    GlobalConf::isProdVersion(false);
    EXPECT_FALSE(GlobalConf::isProdVersion());
    EXPECT_EQ(Switches::now(), (Switches{3, true, true, false, false, false}));
    EXPECT_EQ(GlobalConf::GoogleAnalyticsId, "UA-debug-id");

    GlobalConf::isProdVersion(true);
    EXPECT_TRUE(GlobalConf::isProdVersion());
    EXPECT_EQ(Switches::now(), (Switches{0, false, true, false, false, false}));
    EXPECT_EQ(GlobalConf::GoogleAnalyticsId, "UA-prod-id");

    GlobalConf::isProdVersion(false);
    EXPECT_EQ(GlobalConf::GoogleAnalyticsId, "UA-debug-id");
}
