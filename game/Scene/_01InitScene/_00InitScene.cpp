/*
 * Runs the start-up as a chain of logo events. Init prepares the logo, the listeners and the
 * loading text; Start begins the fade-in. The end of the fade-in triggers the slow work, making
 * the hub, the translation and the next scene, while the logo stands still on the screen. The end
 * of the fade-out then switches to the scene kept in nextSene.
 */
#include "game/Scene/_01InitScene/_00InitScene.h"

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/LuCamera.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/LuConsole.h"
#include "framework/Extension/Uc/LuUcAEvent.h"
#include "game/AssetPack/AssetsSplach.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Home/HomeSc.h"
#include "game/Scene/_01InitScene/UcaSplach.h"
#include "game/SceneTest/SceneTestChooser.h"

namespace Vx {
namespace {
constexpr std::string_view kLogoSound = "ZrLogoSound_Mp3_Sfx";
}

_00InitScene::_00InitScene() { setColor(0xFFFFFF); }

_00InitScene::~_00InitScene() = default;

void _00InitScene::Init() {
    LuScene::Init();
    GlobalProperties::factorScaleResolution = 1;
    asset = std::make_shared<AssetsSplach>(1);
    // Warms the jingle up so that its first play starts on time; nothing is heard.
    auto jingle = asset->GetSfx(kLogoSound);
    jingle->play();
    jingle->stop();

    _ucaSplach = std::make_shared<UcaSplach>(this, *asset);
    const bool production = GlobalConf::isProdVersion();
    _ucaSplach->TweenAnimationDelayAppear = 0;
    _ucaSplach->TweenAnimationTimeAppear = production ? 0.4 : 0.2;
    _ucaSplach->TweenAnimationTimeHide = 0.2;
    _ucaSplach->TweenAnimationDelayHide = 1;
    // The listeners below capture a raw this, so this scene's life token is handed over with them.
    std::weak_ptr<const void> alive = lifeToken();
    _ucaSplach->addEventListener(
        Ludora::LuUcAEvent::ON_APPEAR_COMPLETE,
        [this](runtime::Event& e) {
            // Reacts only when the logo itself is the event's target, not to an event of the same
            // type from another object.
            if (e.target() == _ucaSplach.get()) _ucaSplach_ON_APPEAR_COMPLETE();
        },
        alive);
    _ucaSplach->addEventListener(
        Ludora::LuUcAEvent::ON_DISSAPEAR_COMPLETE,
        [this](runtime::Event& e) {
            if (e.target() == _ucaSplach.get()) _ucaSplach_ON_DISSAPEAR_COMPLETE();
        },
        alive);
    addLuChild(_ucaSplach);

    const double w = Ludora::LuLudora::gameWidth(), h = Ludora::LuLudora::gameHeight();
    textField =
        std::make_shared<BorderTextField>(300, 30, " Loading ... ", "OpenSansBold", 20, 0x999999, true);
    textField->setHAlign(display::HAlign::Right);
    textField->setVAlign(display::VAlign::Bottom);
    textField->setPosition(w - 300, h - 30);
    textField->setVisible(false);
    _tweenLoadingAppears = std::make_shared<display::Tween>(nullptr, 0.05, "linear");
    // The tween has no target and serves as a timer. In production it waits 0.4 - 0.1 = 0.3 and
    // runs 0.05, so the text shows at 0.35, before the 0.4 fade-in ends and loading starts. The
    // appear time must therefore be set before this line.
    _tweenLoadingAppears->setDelay(_ucaSplach->TweenAnimationTimeAppear - 0.1);
    // Holds the text weakly, so the timer does not keep it alive.
    _tweenLoadingAppears->onComplete = [text = std::weak_ptr<display::TextField>(textField)] {
        if (auto t = text.lock()) t->setVisible(true);
    };
    addLuChild(textField);
    addLuChild(_tweenLoadingAppears);
    // The console's hooks; this scene has nothing for them to do. Only debug builds have a console.
    Ludora::LuConsole::sceneDebuged = this;
    Ludora::LuConsole::objectAttachedToJoystick = camera().get();
    Ludora::LuConsole::function01 = Ludora::LuConsole::function02 = Ludora::LuConsole::function03 = [] {};
    Ludora::LuConsole::functionBack = [] {};
}

void _00InitScene::Start() {
    LuScene::Start();
    // Puts the logo back to transparent, so that the fade starts from alpha 0.
    _ucaSplach->SetHideProperties();
    _ucaSplach->Appears();
    if (GlobalConf::isProdVersion()) asset->GetSfx(kLogoSound)->play(1, 0);
}

void _00InitScene::_ucaSplach_ON_APPEAR_COMPLETE() {
    // An existing hub is kept. It has to be there before the translation is loaded and before the
    // next scene is built.
    if (!GlobalProperties::bll) GlobalProperties::bll = std::make_shared<Bll>();
    const bool production = GlobalConf::isProdVersion();
    if (production) {
        const auto& saved = GlobalProperties::player->playerSavData.langage;
        // No saved language, an empty one and the word "none" all fall back to English.
        const std::string lang = (!saved || saved->empty() || *saved == "none") ? "en" : *saved;
        GlobalProperties::bll->globalisationService().loadTranslationInCache(lang);
    }
    // A scene that is already set is kept, so a second appearance of the logo does not build
    // another.
    if (!nextSene) {
        if (makeNextScene) nextSene = makeNextScene(production);
        else if (production) nextSene = std::make_shared<HomeSc>();
        else nextSene = std::make_shared<SceneTestChooser>();
    }
    // Asked for only once the next scene exists, because the end of the fade-out is what shows it.
    _ucaSplach->Dissapears();
    textField->setVisible(false);
}

void _00InitScene::_ucaSplach_ON_DISSAPEAR_COMPLETE() {
    if (nextSene) Ludora::LuLudora::setScene(nextSene);
}

}  // namespace Vx
