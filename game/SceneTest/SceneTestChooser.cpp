/*
 * Shows the chooser's buttons and replaces the previous scene's console hooks with empty ones, so
 * none lingers.
 */
#include "game/SceneTest/SceneTestChooser.h"

#include <memory>

#include "game/Com/Ui/Uc/Debug/UcSceneChooser.h"
#include "game/SceneTest/ConsoleHooks.h"

namespace Vx {

void SceneTestChooser::Init() {
    LuScene::Init();
    addChild(std::make_shared<UcSceneChooser>());
    setColor(0xFF00FF);
    RegisterOnConsole(*this, nullptr, ConsoleHooks{[] {}, [] {}, [] {}, [] {}});
}

}  // namespace Vx
