// The four globals through which the game reaches the profile, the business hub, the game-world
// scene built last and the resolution factor. Filled once each during start-up, never cleared.
#pragma once

#include <memory>

namespace Vx {

class Player;
class Bll;
class BaseGameSc;

struct GlobalProperties {
    static inline int factorScaleResolution = 0;  // the splash scene sets 1
    // Owned for the run; set by the hub's constructor as soon as the profile is loaded or created.
    static inline std::shared_ptr<Player> player;
    // Owned for the run; stored by the splash scene once the hub's constructor has returned.
    static inline std::shared_ptr<Bll> bll;
    // Not owned: the scene is owned by the framework. Each game-world scene stores itself here
    // from its constructor.
    static inline BaseGameSc* currentBaseGameSc = nullptr;
};

}  // namespace Vx
