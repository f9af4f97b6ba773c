/*
 * Plays a named sound at the saved effects volume, and reports screen views and clicks for
 * whatever game scene is current. Both analytics calls go through CurrentSceneContext and do
 * nothing when it returns null.
 */
#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"

#include "framework/Core/Asset/Sfx.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Gll/ObjUtil/SavedVolume.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

void PlayInterfaceSound(Ludora::IPackAssets& asset, std::string_view sound) {
    asset.GetSfx(sound)->play(SavedVolumeSfx());
}

// Looked up anew at each call, so a change of scene is followed at once.
SceneContext* CurrentSceneContext() {
    BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    return scene ? &scene->sceneContext() : nullptr;
}

void TrackSceneView(std::string_view viewName) {
    SceneContext* context = CurrentSceneContext();
    if (!context) return;
    context->viewName = viewName;
    GAnaliticsWrapper::TrackViewScene(*context);
}

void TrackSceneClick(std::string_view component) {
    if (const SceneContext* context = CurrentSceneContext())
        GAnaliticsWrapper::TrackEventUI(*context, component);
}

}  // namespace Vx
