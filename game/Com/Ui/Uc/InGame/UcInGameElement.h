#pragma once
// The base of the HUD's displays that the scene drives: a scene sprite that takes no touches, with
// empty lifecycle steps for the displays to fill.
#include "framework/Core/ISceneManagable.h"
#include "framework/Core/LuSprite.h"

namespace Vx {

class UcInGameElement : public Ludora::LuSprite, public Ludora::ISceneManagable {
  public:
    // The scene is not owned; it outlives the display.
    explicit UcInGameElement(Ludora::LuScene* scene) : LuSprite(scene) { setTouchable(false); }

    void Draw() override {}
    void Start() override {}
    void Update() override {}
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}
};

}  // namespace Vx
