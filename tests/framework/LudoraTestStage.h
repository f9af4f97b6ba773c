#pragma once
// A headless framework for tests: LuLudora on an 800 × 450 native stage at 60 fps, its display
// context made at once, trace lines swallowed. frames(n) runs n whole frames of 1/60 s through the
// engine, the backstage and the current scene, as the game's loop does.
#include <memory>

#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/LudoraEnums.h"
#include "platform/runtime/NativeStage.h"

namespace Ludora::fixtures {

class LudoraTestStage {
  public:
    LudoraTestStage() : native_(800, 450, 60) {
        LuTrace::SetTraceSink([](std::string_view) {});
        LuLudora::CreateLudora(800, 450, EnumLudoraScaleMode::FITED_AND_CENTERED_MAINTAIN_ASPECT_RATIO,
                               native_, false, true, 0, EnumDebugMode::NONE);
        LuLudora::gpu()->createContextNow();
    }
    ~LudoraTestStage() {
        LuLudora::Shutdown();
        LuTrace::SetTraceSink(nullptr);
    }
    LudoraTestStage(const LudoraTestStage&) = delete;
    LudoraTestStage& operator=(const LudoraTestStage&) = delete;

    // A new scene, made current and started.
    std::shared_ptr<LuScene> startScene() {
        auto scene = std::make_shared<LuScene>();
        LuLudora::setScene(scene);
        return scene;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) LuLudora::gpu()->advanceFrame(1.0 / 60);
    }

  private:
    runtime::NativeStage native_;
};

}  // namespace Ludora::fixtures
