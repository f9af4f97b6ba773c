#pragma once
// The developer's start scene in the debug build: six buttons to the sandbox, the home scene, the
// language scene and the three service test scenes, on a magenta stage. No game world.
#include "framework/Core/LuScene.h"

namespace Vx {

class SceneTestChooser : public Ludora::LuScene {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.SceneTest::SceneTestChooser";
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // The chooser's buttons, the magenta stage, and the console's hooks, which do nothing.
    void Init() override;
};

}  // namespace Vx
