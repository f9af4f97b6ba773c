#pragma once
// The scene of one survival game in one level ("Fulmix", "Twister" or "Space"). Stands in for the
// full scene until it is built: the game world of that level, entered as the last played level and
// its in-game view sent, without waves or HUD.
#include <string>

#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

class SurvivalSc : public BaseGameSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene.Game.Survival::SurvivalSc";

    explicit SurvivalSc(const std::string& level);
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

  private:
    // The party's context, written into the profile as the last played level before the world,
    // which takes its backdrop from it, is built.
    static SceneContext EnterParty(const std::string& level);
};

}  // namespace Vx
