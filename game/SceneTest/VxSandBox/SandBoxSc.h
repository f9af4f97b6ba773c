#pragma once
// The sandbox: the game world of the last played level with its plane, and no game (no waves, no
// HUD, no game over). Enemies and pickups come from the debug console's hooks and the debug panel;
// the plane flies on the arrow keys; a dead plane stays dead.
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

class SandBoxSc : public BaseGameSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.SceneTest.VxSandBox::SandBoxSc";

    // The world, then the sandbox on the console: the joystick moves the whole scene and the
    // console counts the world's bodies.
    SandBoxSc();
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // Shows the debug panel; nothing hides it again.
    void Test01();
    // One fire-gun pickup inside the screen, then five red missiles, each from its own side.
    void Test02();
    // A world-force change towards a random angle in [-pi, pi) and velocity in [2, 3).
    void Test03();
    void TestBack() {}
};

}  // namespace Vx
