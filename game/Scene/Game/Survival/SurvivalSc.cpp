#include "game/Scene/Game/Survival/SurvivalSc.h"

#include "game/Bll/Model/Game/GameRefTypes.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {

SurvivalSc::SurvivalSc(const std::string& level) : BaseGameSc(EnterParty(level)) {}

SceneContext SurvivalSc::EnterParty(const std::string& level) {
    SceneContext context{std::string(E_SceneType::Survival), "",
                         GamePartyContext{std::string(ModeType::Survival), level}};
    GlobalProperties::player->playerSavData.lastPlayedFullNameLevel = context.gamePartyContext->GetFullName();
    context.viewName = "InGame_" + level + "Mode";
    GAnaliticsWrapper::TrackViewScene(context);
    return context;
}

}  // namespace Vx
