// The one-time post, after a migration from format "1.0.0.0" or "1.1.0.0", of the best score
// carried over, to the game service's leaderboards.
#pragma once

namespace Vx {

struct Migration {
    // Posts Twister's best to "Survival_Twister" and "Survival_Global" once, while signed in, for
    // the profile of GlobalProperties::player; then marks it done (saved with the next save).
    // Never throws: a failure goes to the trace output.
    static void MigrationServerBackendSync();
};

}  // namespace Vx
