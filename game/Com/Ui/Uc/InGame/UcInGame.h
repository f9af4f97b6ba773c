#pragma once
// The in-game HUD of a survival game: the coin counter at the top right, the wind disc at the top
// left with the hearts under it, the time and missiles counters beside it (and a waves counter,
// kept hidden), and the touch pad over the whole screen. It fades in and out on the scene's own
// animation clock and takes touches only once shown. Its counters and hearts are scene-managed
// objects of the scene, so they follow the game from the scene's first frame, shown or not.
#include <memory>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Extension/LuPhysic/LuPhysic.h"
#include "framework/Extension/Signal/SignalEmiter.h"
#include "framework/Extension/Uc/LuUcA.h"
#include "game/Gll/Interface/ILayout.h"

namespace Vx {

class BaseGameSc;
class HeroPlane;
class UcLife;
class UcMissileCount;
class UcTimeCount;
class UcTouchPad;
class UcTpirseBigFrm;
class UcWaveCount;
class UcWind;

class UcInGame : public Ludora::LuUcA, public ILayout {
  public:
    static constexpr double kMargin = 16;
    static constexpr double kCoinCounterScale = 0.75;

    // Builds the HUD and adds it to `layout`. Nothing is owned: the pack, the enemies' world-force
    // model, the pilot-action emitter, the layer, the plane and the scene outlive the HUD. The
    // hearts follow the plane, the wind the model, the pad sends on the emitter. Ends hidden and
    // untouchable. Needs the framework and the profile.
    static std::shared_ptr<UcInGame> Create(Ludora::IPackAssets* asset, Ludora::LuPhysic* luPhysicEnnemies,
                                            Ludora::SignalEmiter& actionPadEmiter,
                                            const std::shared_ptr<display::Sprite>& layout,
                                            const HeroPlane* plane, BaseGameSc* scene);
    // The same without adding itself to the layer (a display object cannot, while being built).
    UcInGame(Ludora::IPackAssets* asset, Ludora::LuPhysic* luPhysicEnnemies,
             Ludora::SignalEmiter& actionPadEmiter, const std::shared_ptr<display::Sprite>& layout,
             const HeroPlane* plane, BaseGameSc* scene);

    void ucTouchPadNotVisible();
    void ucTouchPadVisible();
    // The touch zones stop, and resume, taking touches.
    void SetAnimSlowMow();
    void RemoveAnimSlowMow();

    const std::shared_ptr<display::Sprite>& layoutPlacement() const override { return _layoutPlacement; }
    const std::shared_ptr<display::Sprite>& gpuSprite() const override { return _gpuSprite; }

    UcTpirseBigFrm& ucTpirseBigFrm() const { return *_ucTpirseBigFrm; }
    UcLife& ucLife() const { return *_ucLife; }
    UcWind& ucWind() const { return *_ucWind; }
    UcTimeCount& ucTimeCount() const { return *_ucTimeCount; }
    UcMissileCount& ucMissileCount() const { return *_ucMissileCount; }
    UcWaveCount& ucWaveCount() const { return *_ucWaveCount; }
    UcTouchPad& ucTouchPad() const { return *_ucTouchPad; }

  private:
    void BuildCounters(Ludora::IPackAssets& asset, const HeroPlane* plane,
                       Ludora::LuPhysic* luPhysicEnnemies);
    void PlaceCounters();

    // Not owned (the layer holds the HUD): it only points at the layer.
    std::shared_ptr<display::Sprite> _layoutPlacement;
    std::shared_ptr<display::Sprite> _gpuSprite;
    std::shared_ptr<UcTpirseBigFrm> _ucTpirseBigFrm;
    std::shared_ptr<UcLife> _ucLife;
    std::shared_ptr<UcWind> _ucWind;
    std::shared_ptr<UcTimeCount> _ucTimeCount;
    std::shared_ptr<UcMissileCount> _ucMissileCount;
    std::shared_ptr<UcWaveCount> _ucWaveCount;
    std::shared_ptr<UcTouchPad> _ucTouchPad;
};

}  // namespace Vx
