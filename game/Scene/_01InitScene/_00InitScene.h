// The first scene: the brand logo on white with its jingle and a loading text. When the logo is
// fully shown it creates the business hub and builds the next scene; when the logo has faded out
// it hands over to that scene.
#pragma once

#include <functional>
#include <memory>

#include "framework/Core/LuScene.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace Vx {

class AssetsSplach;
class UcaSplach;

class _00InitScene : public Ludora::LuScene {
public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene._01InitScene::_00InitScene";

    _00InitScene();
    ~_00InitScene() override;
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    void Init() override;
    void Start() override;

    // Builds the scene shown after the splash (the home scene, or the test-scene chooser in a debug
    // build); replaceable so that the start-up can be tested on its own. Unset, the home scene in
    // production and the chooser in a debug build.
    static inline std::function<std::shared_ptr<Ludora::LuScene>(bool production)> makeNextScene;

    std::shared_ptr<AssetsSplach> asset;
    std::shared_ptr<UcaSplach> _ucaSplach;
    std::shared_ptr<display::TextField> textField;
    std::shared_ptr<display::Tween> _tweenLoadingAppears;
    std::shared_ptr<Ludora::LuScene> nextSene;

private:
    void _ucaSplach_ON_APPEAR_COMPLETE();
    void _ucaSplach_ON_DISSAPEAR_COMPLETE();
};

}  // namespace Vx
