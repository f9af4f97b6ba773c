#pragma once
// The plane's life as a row of six hearts: `MaxLife` slots shown, the first `life` of them full.
// Follows the plane once a frame.
#include <array>
#include <memory>

#include "game/Com/Ui/Uc/InGame/UcInGameElement.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace Vx {

class HeroPlane;

class UcLife : public UcInGameElement {
  public:
    static constexpr int kSlots = 6;

    // `uiInGame`: the atlas with "Heart1" and "Heart0". The plane is not owned and outlives the row.
    UcLife(Ludora::LuScene* scene, const display::TextureAtlas& uiInGame, const HeroPlane* plane);

    int life() const { return _life; }
    // Empties every slot, then fills the first n (clamped to the six slots).
    void setLife(int n);
    int MaxLife() const { return _maxLife; }
    // Fills the first m slots, then shows only them.
    void setMaxLife(int m);

    // The plane's life first, then its max life, each only when it differs from the one shown.
    void Update() override;

    const display::Image& heart(int slot) const { return *_hearts.at(static_cast<std::size_t>(slot)); }
    bool isFull(int slot) const { return heart(slot).texture() == _full; }

  private:
    const HeroPlane* _plane;
    display::TexturePtr _full, _empty;
    std::array<std::shared_ptr<display::Image>, kSlots> _hearts;
    int _life = 0, _maxLife = 0;
};

}  // namespace Vx
