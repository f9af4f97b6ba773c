#pragma once
// What every control and panel does around its own work: the interface sounds, played from the
// game's pack at the saved effects volume, and the analytics of the current game scene
// (GlobalProperties::currentBaseGameSc), its view name written just before its view is sent and
// read by every click.
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Bll/Model/Game/SceneContext.h"

namespace Vx {

struct InterfaceSound {
    static constexpr std::string_view In = "Bt_In_Mp3_Sfx";      // opens, enters, advances, raises
    static constexpr std::string_view Out = "Bt_Out_Mp3_Sfx";    // closes, goes back, lowers
    static constexpr std::string_view Lock = "Bt_Lock_Mp3_Sfx";  // a locked item, a refused entry
    static constexpr std::string_view Buy = "Bt_Buy_Mp3_Sfx";    // a purchase
};

void PlayInterfaceSound(Ludora::IPackAssets& asset, std::string_view sound);
// The context of the current game scene, or null when there is none.
SceneContext* CurrentSceneContext();
// Writes the view name into the current game scene's context, then sends its screen view.
void TrackSceneView(std::string_view viewName);
// A click on `component` in the view the current game scene shows.
void TrackSceneClick(std::string_view component);

}  // namespace Vx
