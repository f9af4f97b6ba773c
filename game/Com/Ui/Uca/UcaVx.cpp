/*
 * Drives a panel and its veil as a pair, repeating on the veil each step taken on the panel. The
 * veil is made with the panel but can join the layer only once the panel has a parent.
 */
#include "game/Com/Ui/Uca/UcaVx.h"

namespace Vx {

UcaVx::UcaVx(Ludora::LuScene* scene)
    : LuUcA(scene), _luUcAOverlay(std::make_shared<Ludora::LuUcAOverlay>(scene, kVeilColor, kVeilAlpha)) {
    for (std::size_t i = 0; i < _luUcAOverlay->numChildren(); ++i)
        _luUcAOverlay->getChildAt(i)->setTouchable(false);
    TweenTransitionAppear = TweenTransitionHide = "easeOut";
    _luUcAOverlay->TweenTransitionAppear = _luUcAOverlay->TweenTransitionHide = "easeOut";
    // The event does not bubble: what reaches the panel's own listener concerns the panel.
    _addedListener =
        addEventListener(display::events::AddedToStage, [this](runtime::Event&) { OnFirstAddedToStage(); });
}

void UcaVx::OnFirstAddedToStage() {
    // Removed at once, so that adding the panel to the stage again does not insert the veil a
    // second time.
    removeEventListener(display::events::AddedToStage, _addedListener);
    // Inserting at the panel's own index pushes the panel up by one: a panel at 2 moves to 3, with
    // the veil at 2.
    if (auto* layer = parent())
        layer->addChildAt(_luUcAOverlay, static_cast<std::size_t>(layer->getChildIndex(this)));
}

void UcaVx::SetHideProperties() {
    LuUcA::SetHideProperties();
    _luUcAOverlay->SetHideProperties();
}

void UcaVx::SetDiplayProperties() {
    LuUcA::SetDiplayProperties();
    _luUcAOverlay->SetDiplayProperties();
}

void UcaVx::Appears(std::any) {
    LuUcA::Appears();
    _luUcAOverlay->Appears();
}

void UcaVx::Dissapears(std::any) {
    LuUcA::Dissapears();
    _luUcAOverlay->Dissapears();
}

}  // namespace Vx
