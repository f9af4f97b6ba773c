/*
 * Pages the tutorial with a single counter, `_tutoIndex`: Appears, Next and OnPrevious change it
 * and then call ShowStep, which sets the buttons and starts the matching animation. The next arrow
 * and a tap on the band both go through Next, but only the arrow plays a sound. OnPlay leaves the
 * counter alone and starts closing the panel.
 */
#include "game/Com/Ui/Uca/Tuto/UcaTuto.h"

#include <string>

#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Com/Ui/Uca/UcaBand.h"

namespace Vx {
namespace {
// The arrows' outer edges stand this far from the band's ends.
constexpr double kArrowMargin = 24;
}  // namespace

UcaTuto::UcaTuto(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite* layoutUi)
    : UcaVx(scene), _asset(asset) {
    (void)layoutUi;
    _band = UcaBand::Build(*this);
    const double w = UcaBand::Width();
    const double middle = UcaBand::kHeight / 2;

    _skTuto = UcaBand::Armature(*asset, "Tuto");
    _band->addLuChild(_skTuto);
    _skTuto->display()->setPosition(w / 2, middle);

    const auto uiCom = asset->GetTextureAtlas("UiCom");
    const display::TexturePtr arrow = requireTexture(*uiCom, "Ico_Play");
    _btPrevious = std::make_shared<ButtonTexture>([this] { OnPrevious(); }, arrow);
    _btPrevious->imBack->setColor(kArrowColor);
    // Mirrored within its own box, so the button keeps its place and its press centre.
    _btPrevious->imBack->setScaleX(-1);
    // The flip is about x = 0 and leaves the image between -width and 0; this shift brings it back
    // to between 0 and width.
    _btPrevious->imBack->setX(_btPrevious->imBack->quadWidth());
    const double arrowW = _btPrevious->imBack->quadWidth(), arrowH = _btPrevious->imBack->quadHeight();
    _btPrevious->setPosition(kArrowMargin, middle - arrowH / 2);
    _band->addChild(_btPrevious);

    _btNext = std::make_shared<ButtonTexture>([this] { OnNext(); }, arrow);
    _btNext->imBack->setColor(kArrowColor);
    // On a band 800 wide with an arrow of 40, x is 736 and the arrow's right edge 776, which is 24
    // from the end.
    _btNext->setPosition(w - kArrowMargin - arrowW, middle - arrowH / 2);
    _band->addChild(_btNext);

    const display::TexturePtr circle = requireTexture(*uiCom, "Comp_Lu_ButtonBackButtonCircle");
    _btPlay = std::make_shared<ButtonIco>([this] { OnPlay(); }, arrow, circle);
    // Centred on the next arrow, and drawn over it.
    _btPlay->setPosition(_btNext->x() + (arrowW - _btPlay->width()) / 2, middle - _btPlay->height() / 2);
    _band->addChild(_btPlay);

    _band->addEventListener(display::events::Touch, [this](display::Event& e) { OnBandTouch(e); });
    ShowStep();
    SetHideProperties();
}

void UcaTuto::Appears(std::any data) {
    // Reset before the base's Appears, so a panel reopened after the last step does not come in
    // with its play button showing.
    _tutoIndex = kFirstStep;
    ShowStep();
    UcaVx::Appears(std::move(data));
}

void UcaTuto::ShowStep() {
    _btPrevious->setVisible(_tutoIndex > kFirstStep);
    _btPlay->setVisible(_tutoIndex == kLastStep);
    // The animations are named by step, "Tuto1" to "Tuto6", so changing kLastStep calls for
    // matching animations in the armature.
    _skTuto->gotoAndPlay("Tuto" + std::to_string(_tutoIndex));
}

void UcaTuto::Next() {
    // On the last step a tap on the band or the arrow does nothing; only the play button goes on
    // from there.
    if (_tutoIndex >= kLastStep) return;
    ++_tutoIndex;
    ShowStep();
}

void UcaTuto::OnNext() {
    PlayInterfaceSound(*_asset, "Bt_In_Mp3_Sfx");
    Next();
}

void UcaTuto::OnPrevious() {
    PlayInterfaceSound(*_asset, "Bt_In_Mp3_Sfx");
    if (_tutoIndex <= kFirstStep) return;
    --_tutoIndex;
    ShowStep();
}

void UcaTuto::OnPlay() {
    PlayInterfaceSound(*_asset, "Bt_Out_Mp3_Sfx");
    Dissapears();
}

void UcaTuto::OnBandTouch(display::Event& e) {
    // The buttons keep their own touches; this is a tap anywhere else on the band.
    if (static_cast<display::TouchEvent&>(e).getTouch(_band.get(), display::TouchPhase::Began)) Next();
}

}  // namespace Vx
