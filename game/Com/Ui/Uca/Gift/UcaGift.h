#pragma once
// The gift panel: a closed gift box on a band across the screen. A tap opens the box; 0.4 s later
// (scene time) coins burst out, the screen flashes white, a "Win" ribbon shows the amount, the rays
// behind the box turn and the close button shows. The next tap, or the close button, closes the
// panel through the scene's one-visible group; closing credits the reward once, and the profile is
// saved when the panel has left. A managed object of its scene: each scene start resets it.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/ISceneManagable.h"
#include "framework/Extension/FxGraphics/LuFlashInScreen.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/Uca/Gift/ClippedSprite.h"
#include "game/Com/Ui/Uca/Gift/Reward.h"
#include "game/Com/Ui/Uca/Gift/UcaWinGiftRibbonBig.h"
#include "game/Com/Ui/Uca/UcaVx.h"
#include "platform/display/ParticleSettings.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Tween.h"
#include "platform/skeleton/Armature.h"

namespace Vx {

class UcaGift : public UcaVx, public Ludora::ISceneManagable {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Com.Ui.Uca.Gift::UcaGift";
    // Seconds of the scene's animation clock from the opening tap to the burst.
    static constexpr double kBurstDelay = 0.4;
    // Seconds each coin emitter emits at the burst.
    static constexpr std::array<double, 3> kEmitSeconds{0.2, 0.1, 0.2};
    // Radians per millisecond of the runtime's clock.
    static constexpr double kRaysTurnPerMs = 0.0006;

    // Nothing is owned; the pack outlives the panel. The builder adds the panel to the layer.
    UcaGift(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi);

    // `data` holds the Reward to give, by value; anything else opens a gift of 0 that credits nothing.
    void Appears(std::any data = {}) override;
    // Slides out and credits the reward given to Appears, once; the box closes.
    void Dissapears(std::any data = {}) override;
    // A closed box with empty surroundings for that amount.
    void Refresh(const std::string& giftType, std::int32_t amount);

    void Draw() override {}
    void Start() override;
    // Turns the rays while the box is open.
    void Update() override;
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}

    // What the panel shows, for whoever looks at it.
    const std::optional<Reward>& rewardSc() const { return _rewardSc; }
    bool isOpen() const { return _isOpen; }
    const std::string& giftType() const { return _giftType; }
    const std::shared_ptr<ButtonTexture>& closeButton() const { return _btClose; }
    const std::shared_ptr<ClippedSprite>& clip() const { return _clip; }
    const std::shared_ptr<display::Image>& rays() const { return _imRays; }
    const std::shared_ptr<skeleton::Armature>& giftBox() const { return _skGiftBox; }
    const std::shared_ptr<skeleton::Armature>& tapTo() const { return _skTapTo; }
    const std::array<std::shared_ptr<display::ParticleSystem>, 3>& coinEmitters() const { return _emitters; }
    const std::shared_ptr<UcaWinGiftRibbonBig>& ribbon() const { return _ribbon; }
    const std::shared_ptr<Ludora::LuFlashInScreen>& flash() const { return _flash; }

  protected:
    // Saves the profile, resets the panel, then the base completion.
    void Dissapears_OnComplete(std::any data = {}) override;

  private:
    void BuildBand();
    void RenewEmitters(const display::TexturePtr& texture);
    void OnTouch(display::Event& e);
    void Burst();
    void CloseThroughGroup();
    // Credits the reward once, then the box closes.
    void TakeReward();

    Ludora::IPackAssets* _asset;
    std::optional<Reward> _rewardSc;
    bool _isOpen = false;
    std::string _giftType;
    std::shared_ptr<ButtonTexture> _btClose;
    std::shared_ptr<Ludora::LuSprite> _band;
    std::shared_ptr<ClippedSprite> _clip;
    std::shared_ptr<display::Image> _imRays;
    std::shared_ptr<skeleton::Armature> _skGiftBox;
    std::shared_ptr<skeleton::Armature> _skTapTo;
    display::ParticleSettings _coinSettings;
    std::array<std::shared_ptr<display::ParticleSystem>, 3> _emitters;
    std::shared_ptr<UcaWinGiftRibbonBig> _ribbon;
    std::shared_ptr<Ludora::LuFlashInScreen> _flash;
    std::shared_ptr<display::Tween> _tweenBurst;
};

}  // namespace Vx
