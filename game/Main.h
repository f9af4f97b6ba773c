// The application's entry object: switches the build to production or debug, logs what it runs
// on, sizes the game from the screen, starts the framework on the native stage and, once it is
// ready, makes the splash scene the first scene.
#pragma once

#include <string_view>

#include "framework/Core/LuQualified.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/NativeStage.h"

namespace Vx {

class Main : public Ludora::LuQualified {
public:
    static constexpr std::string_view kQualifiedName = "Vx::Main";

    // `production`: the switch that tells the two executables apart.
    Main(runtime::NativeStage& stage, bool production);
    ~Main() override;
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // The runtime calls it once the entry object is on the native stage.
    void OnAddedToStage();
    int antiAliasing() const { return antiAliasing_; }

private:
    void OnLudoraIsReady();

    runtime::NativeStage& stage_;
    int antiAliasing_ = 0;
    runtime::ListenerId readyListener_ = 0;
    bool added_ = false;
};

}  // namespace Vx
