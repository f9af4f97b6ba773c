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

void TrackSceneView(std::string_view viewName) {
    BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    if (!scene) return;
    scene->sceneContext().viewName = viewName;
    GAnaliticsWrapper::TrackViewScene(scene->sceneContext());
}

void TrackSceneClick(std::string_view component) {
    if (BaseGameSc* scene = GlobalProperties::currentBaseGameSc)
        GAnaliticsWrapper::TrackEventUI(scene->sceneContext(), component);
}

}  // namespace Vx
