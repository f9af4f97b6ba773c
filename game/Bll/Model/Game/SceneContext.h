// What the analytics paths say about the scene shown.
#pragma once

#include <optional>
#include <string>

#include "game/Bll/Model/Game/GamePartyContext.h"

namespace Vx {

struct SceneContext {
    std::string sceneType;                             // "Home", "Survival", "SandBox"
    std::string viewName;                              // set by each panel before it tracks its screen view
    std::optional<GamePartyContext> gamePartyContext;  // absent in the home scene
};

}  // namespace Vx
