/*
 * Runs a gift from its showing to its credit. Appears resets the panel through Refresh and stores
 * the reward; the first tap plays the opening and puts a delay on the scene's clock, whose end
 * calls Burst. Closing goes through Dissapears, where TakeReward pays out, and
 * Dissapears_OnComplete then saves and resets for the next gift. The state that ties these steps
 * together is _isOpen, which decides what a tap means, and _rewardSc, which is filled only while a
 * credit is due.
 */
#include "game/Com/Ui/Uca/Gift/UcaGift.h"

#include <pugixml.hpp>
#include <sstream>

#include "framework/Core/LuLudora.h"
#include "framework/Core/LuScene.h"
#include "framework/Debug/LuLogger.h"
#include "framework/LuTools/LuMath.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Com/Ui/Uca/UcaBand.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/Analytics/GaVocabulary.h"
#include "game/Gll/ObjUtil/SceneList.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/runtime/Clock.h"

namespace Vx {
namespace {
constexpr std::string_view kRewardTexture = "Item_CoinBig";
constexpr std::int32_t kResetAmount = 10;
constexpr double kRaysScale = 3;
constexpr double kRaysAlpha = 0.3;
constexpr double kTapToScale = 0.75;
constexpr double kTapToTimeScale = 0.7;
constexpr double kCloseMargin = 8, kCloseGap = 4;
// In the band's frame, from the box's point (its bottom centre): the hint's fingertip rests on the
// box's right side, the ribbon floats over the open lid.
constexpr double kTapToDx = 50, kTapToDy = -46;
constexpr double kRibbonDy = -196;

// The pack hands out a parsed XML document while parsePex takes text, so the document is written
// back to a string. This runs in the constructor's initialiser list, so the pack must already hold
// the asset when the panel is built.
display::ParticleSettings CoinSettings(Ludora::IPackAssets& asset) {
    std::ostringstream text;
    asset.GettXml("GiftCoinExplosion_Pex")->save(text);
    return display::parsePex(text.str());
}
}  // namespace

UcaGift::UcaGift(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi)
    : UcaVx(scene),
      _asset(asset),
      _giftType(RewardType::Coins),
      _coinSettings(CoinSettings(*asset)),
      _tweenBurst(std::make_shared<display::Tween>(nullptr, kBurstDelay)) {
    (void)layoutUi;
    JoinSceneList(scene, this);
    BuildBand();
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    _btClose = std::make_shared<ButtonTexture>(
        [this] {
            PlayInterfaceSound(*_asset, "Bt_Out_Mp3_Sfx");
            CloseThroughGroup();
        },
        requireTexture(*uiCom, "Comp_Lu_ButtonBack"));
    // Top right, under the home screen's coin balance, which stays in sight while the gift is open.
    _btClose->setPosition(Ludora::LuLudora::gameWidth() - kCloseMargin - _btClose->width(),
                          UcTpirseBig::cornerBottom() + kCloseGap);
    _btClose->setVisible(false);
    addChild(_btClose);
    _flash = std::make_shared<Ludora::LuFlashInScreen>(scene, 0xFFFFFF);
    // Only a light over the screen: a tap during the flash still reaches the box or the close button.
    _flash->quad()->setTouchable(false);
    addEventListener(display::events::Touch, [this](display::Event& e) { OnTouch(e); });
    SetHideProperties();
}

// Children go in from back to front: rays, box, ribbon, hint. All four sit in the clip, so the
// rays, enlarged three times, cannot spill over the band's edges.
void UcaGift::BuildBand() {
    _band = UcaBand::Build(*this);
    const double w = UcaBand::Width();
    const double h = UcaBand::kHeight;
    _clip = std::make_shared<ClippedSprite>(parentLuScene(), display::Rectangle{0, 0, w, h});
    _band->addChild(_clip);

    _imRays = std::make_shared<display::Image>(
        requireTexture(*_asset->GetTextureAtlas("UiCom"), "Gift_BackgroundBig"));
    // The pivot is the picture's centre, so the rotation set in Update spins the rays in place
    // instead of swinging them round a corner.
    _imRays->alignPivotToCenter();
    _imRays->setPosition(w / 2, h / 2);
    _imRays->setScale(kRaysScale);
    _imRays->setAlpha(kRaysAlpha);
    _clip->addChild(_imRays);

    _skGiftBox = UcaBand::Armature(*_asset, "GiftBox");
    _clip->addLuChild(_skGiftBox);
    _skGiftBox->display()->setPosition(w / 2, h);

    _ribbon = std::make_shared<UcaWinGiftRibbonBig>(
        parentLuScene(), requireTexture(*_asset->GetTextureAtlas("UiCom"), kRewardTexture), kResetAmount,
        _asset);
    _clip->addChild(_ribbon);

    _skTapTo = UcaBand::Armature(*_asset, "TapTo");
    _clip->addLuChild(_skTapTo);
    _skTapTo->display()->setScale(kTapToScale);
    _skTapTo->display()->setPosition(w / 2 + kTapToDx, h + kTapToDy);
}

// The amount of 10 is only what the ribbon holds at rest; Appears replaces it before a gift is
// shown, and no reward is stored here.
void UcaGift::Start() {
    Refresh(_giftType, kResetAmount);
}

// Puts the panel back to its closed state whatever it was doing, which is why both the scene start
// and each new gift go through here. It leaves the box and the hint hidden; Appears shows them
// afterwards.
void UcaGift::Refresh(const std::string& giftType, std::int32_t amount) {
    (void)giftType;  // every gift is coins
    auto& clock = parentLuScene()->defaultJuggler();
    // A burst still pending, or a ribbon still popping, belongs to the gift being replaced.
    clock.remove(_tweenBurst.get());
    clock.removeTweens(_ribbon.get());
    _skGiftBox->display()->setVisible(false);
    _skTapTo->display()->setVisible(false);
    _skTapTo->gotoAndPlay("None");
    const display::TexturePtr texture = requireTexture(*_asset->GetTextureAtlas("UiCom"), kRewardTexture);
    RenewEmitters(texture);
    _ribbon->refresh(texture, static_cast<std::uint32_t>(amount));
    const auto& box = *_skGiftBox->display();
    _ribbon->setPosition(box.x(), box.y() + kRibbonDy);
    _ribbon->SetHideProperties();
    _imRays->setVisible(false);
    _isOpen = false;
    _btClose->setVisible(false);
}

// Builds new emitters for each gift, so no coin of the last one stays in the air. On the first
// call the slots are still null and there is nothing to take away.
void UcaGift::RenewEmitters(const display::TexturePtr& texture) {
    auto& clock = parentLuScene()->defaultJuggler();
    for (auto& emitter : _emitters) {
        if (!emitter) continue;
        // The old emitter has to leave both the clock and the panel, since it was added to each.
        clock.remove(emitter.get());
        removeChild(emitter.get());
    }
    // The box's point within the band, taken in the panel's frame: the coins fly from above the box,
    // over the band's edges.
    const auto& box = *_skGiftBox->display();
    for (auto& emitter : _emitters) {
        emitter = std::make_shared<display::ParticleSystem>(_coinSettings, texture, &Ludora::LuMath::Random);
        emitter->setPosition(box.x(), box.y());
        addChildNextTo(emitter, _btClose.get());
        // On the clock from now on, but started only by Burst.
        clock.add(emitter);
    }
}

void UcaGift::Appears(std::any data) {
    if (BaseGameSc* world = GlobalProperties::currentBaseGameSc) {
        world->sceneContext().viewName = E_ViewGameSubTypeRef::Gift;
        GAnaliticsWrapper::TrackViewScene(world->sceneContext());
    }
    // The pointer form of any_cast gives null for an empty or different content instead of
    // throwing. With a Reward of 50 the ribbon shows 50 and 50 is stored; with no data it shows 0
    // and nothing is stored.
    const Reward* reward = std::any_cast<Reward>(&data);
    Refresh(reward ? reward->rewardType : _giftType, reward ? reward->nbReward : 0);
    // Must follow Refresh, which hides both the box and the hint.
    _skGiftBox->display()->setVisible(true);
    _skTapTo->display()->setVisible(true);
    _skGiftBox->gotoAndPlay("Wait");
    _skTapTo->gotoAndPlay("TapToOpen");
    _skTapTo->setAnimationTimeScale(kTapToTimeScale);
    // Copied before data is moved on below, because reward points into data.
    _rewardSc = reward ? std::optional<Reward>(*reward) : std::nullopt;
    UcaVx::Appears(std::move(data));
}

// Only the start of a touch counts, so one tap cannot both open and close the panel.
void UcaGift::OnTouch(display::Event& e) {
    auto& touches = static_cast<display::TouchEvent&>(e);
    if (!touches.getTouch(this, display::TouchPhase::Began)) return;
    if (_isOpen) {
        CloseThroughGroup();
        return;
    }
    _skGiftBox->gotoAndPlay("Open");
    // Set at the tap and not at the burst, so a second tap within the 0.4 s already closes the
    // panel.
    _isOpen = true;
    // The same tween is rewound for each opening, which lets Refresh cancel a pending burst
    // through this one pointer.
    _tweenBurst->reset(nullptr, kBurstDelay);
    // The clock belongs to the scene and may outlive the panel.
    _tweenBurst->onComplete = [alive = std::weak_ptr<display::DisplayObject>(weak_from_this()), this] {
        if (alive.lock()) Burst();
    };
    parentLuScene()->defaultJuggler().add(_tweenBurst);
}

void UcaGift::Burst() {
    PlayInterfaceSound(*_asset, "Gift_Mp3_Sfx");
    PlayInterfaceSound(*_asset, "Gift_MultiCoins_Mp3_Sfx");
    // Emitter and duration are paired by index: the first and third emit for 0.2 s, the second for
    // 0.1 s.
    for (std::size_t i = 0; i < _emitters.size(); ++i) _emitters[i]->start(kEmitSeconds[i]);
    _flash->Appears();
    _ribbon->Appears();
    _imRays->setVisible(true);
    _btClose->setVisible(true);
    _skTapTo->display()->setVisible(false);
}

void UcaGift::Update() {
    // The angle comes from the absolute time, not from a step added per frame, so the speed does
    // not depend on the frame rate: 1000 ms give 0.6 rad, and a full turn takes about 10.5 s.
    if (_isOpen)
        _imRays->setRotation(static_cast<double>(runtime::Clock::uptimeMilliseconds()) * kRaysTurnPerMs);
}

void UcaGift::CloseThroughGroup() {
    // The cast gives null when the scene is not a BaseGameSc; there is then no group to go through
    // and the panel hides itself.
    if (auto* world = dynamic_cast<BaseGameSc*>(parentLuScene()))
        world->luUcaManagerOneOfAllVisible.doDisparition(*this);
    else
        Dissapears();
}

void UcaGift::Dissapears(std::any data) {
    // A panel already hidden completes (and saves) at once: the credit has to come first then.
    const bool completesAtOnce = stateType() == Ludora::LuUcAStateType::dissapeared;
    if (completesAtOnce) TakeReward();
    UcaVx::Dissapears(std::move(data));
    if (!completesAtOnce) TakeReward();
}

// Clearing _rewardSc at the end is what makes the credit happen once: a second close finds it
// empty and only plays the box's closing.
void UcaGift::TakeReward() {
    if (_rewardSc) {
        const std::int32_t amount = _rewardSc->nbReward;
        if (Player* player = GlobalProperties::player.get()) {
            player->AddCoins(amount);
            // Both branches yield the stored session itself, created here if there was none, so
            // the two totals are added in the profile and not in a copy.
            Session& session = player->playerSavData.session ? *player->playerSavData.session
                                                             : player->playerSavData.session.emplace();
            session.Total_nbCoinGifted += amount;
            session.Daily_nbCoinGifted += amount;
        }
    }
    _skGiftBox->gotoAndPlay("Close");
    _rewardSc.reset();
}

void UcaGift::Dissapears_OnComplete(std::any data) {
    // A failed save must not leave the panel half closed; the scene's end saves again.
    try {
        if (GlobalProperties::bll) GlobalProperties::bll->SavPlayerdata_Local();
    } catch (const std::exception& e) {
        Ludora::LuLogger::LogError(std::string("Dissapears_OnComplete : ") + e.what(), nullptr,
                                   kQualifiedName);
    }
    // Clears _isOpen among the rest, so that the first tap on the next gift opens it instead of
    // closing the panel.
    Start();
    UcaVx::Dissapears_OnComplete(std::move(data));
}

}  // namespace Vx
