#pragma once
// The HUD's counters, each read from the running game scene at every call:
//  - UcTpirseBigFrm: the player's coins, right-aligned in the bitmap font at 23, the coin on their right;
//  - UcTimeCount, UcMissileCount, UcWaveCount: a label ("Time:", "Missiles:", "Waves:") right-aligned
//    in the outline font at 15, the value after it in the bitmap font at 15 ("unk" until first set).
#include <cstdint>
#include <memory>
#include <string>

#include "game/Com/Ui/Uc/InGame/UcInGameElement.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"

namespace Vx {

class UcTpirseBigFrm : public UcInGameElement {
  public:
    // `uiCom`: the atlas with "Item_Coin". Shows the profile's coins at once.
    UcTpirseBigFrm(Ludora::LuScene* scene, const display::TextureAtlas& uiCom);

    // Polls the profile, so coins collected in the game (added without an event) show too.
    void Update() override;

    const display::TextField& text() const { return *_text; }
    const display::DisplayObject& coin() const { return *_coin; }

  private:
    std::shared_ptr<display::TextField> _text;
    std::shared_ptr<display::DisplayObject> _coin;
    std::int64_t _lastCount = -1;
};

class UcLabelCounter : public UcInGameElement {
  public:
    UcLabelCounter(Ludora::LuScene* scene, std::string label);

    const display::TextField& label() const { return *_label; }
    const display::TextField& value() const { return *_value; }

  protected:
    void setValueText(std::string text) { _value->setText(std::move(text)); }

  private:
    std::shared_ptr<display::TextField> _label, _value;
};

// The party clock as minutes:seconds:milliseconds, padded to 2, 2 and 4 digits, every frame.
class UcTimeCount : public UcLabelCounter {
  public:
    explicit UcTimeCount(Ludora::LuScene* scene) : UcLabelCounter(scene, "Time:") {}
    void Update() override;
};

// A whole number read from the scene's counters, set at each start and whenever it changes.
class UcNumberCounter : public UcLabelCounter {
  public:
    using UcLabelCounter::UcLabelCounter;

    int valueShown() const { return _valueShown; }
    void setValueShown(int value);
    void Start() override;
    void Update() override;

  protected:
    // False while no game-world scene is current.
    virtual bool Read(int& out) const = 0;

  private:
    int _valueShown = 0;
};

// Missiles avoided and destroyed in this party.
class UcMissileCount : public UcNumberCounter {
  public:
    explicit UcMissileCount(Ludora::LuScene* scene) : UcNumberCounter(scene, "Missiles:") {}

  protected:
    bool Read(int& out) const override;
};

// Waves sent in this party.
class UcWaveCount : public UcNumberCounter {
  public:
    explicit UcWaveCount(Ludora::LuScene* scene) : UcNumberCounter(scene, "Waves:") {}

  protected:
    bool Read(int& out) const override;
};

}  // namespace Vx
