#pragma once
// The scene of one survival game in one level ("Fulmix", "Twister" or "Space"): the game world of
// that level with the level's wave generator, the in-game HUD and its touch pad, the tutorial
// before the scene's first game (while the player has finished at most 15 survival games), the
// ambience, the continue after a death and the coin drops the generator asks for.
#include <memory>
#include <string>

#include "game/Scene/_Base/BaseGameSc.h"

namespace Vx {

class SurvivalMode;
class UcInGame;

class SurvivalSc : public BaseGameSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene.Game.Survival::SurvivalSc";
    // Above this many finished survival games the tutorial never shows.
    static constexpr int kTutoMaxGamesPlayed = 15;

    explicit SurvivalSc(const std::string& level);
    ~SurvivalSc() override;
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // Builds the HUD, listens to the game-over screen and the tutorial, registers the console hooks.
    void Init() override;
    // A fresh counter; the tutorial on the scene's first start, else the HUD, the ambience and the
    // generator; then the party starts.
    void Start() override;
    // The ambience back at its saved volume, the plane reborn, the generator resumed, then the base.
    void Continu() override;
    void SetAnimSlowMow() override;
    void RemoveAnimSlowMow() override;

    // A random number of coins from nbCoinMin to nbCoinMax (both included) at random points in the
    // screen: as many triple coins as fit, single coins for the rest.
    void placeCoin(int nbCoinMin, int nbCoinMax);
    void placeCoin3x(int nbCoin3x);
    // The counters of the party to the development trace, under a separator naming the level.
    void levelWaveChangedTrace(int level);

    // The level's wave generator, made with the scene; registered as a managed object at the
    // first start that shows no tutorial.
    std::shared_ptr<SurvivalMode> survivalMode;
    // Null before Init.
    std::shared_ptr<UcInGame> uiInGame;
    bool displayTuto = true;
    int nbCoin = 0;
    int nbcoins3xSc = 0;

  private:
    // The party's context, written into the profile as the last played level before the world,
    // which takes its backdrop from it, is built.
    static SceneContext EnterParty(const std::string& level);
    static std::shared_ptr<SurvivalMode> MakeSurvivalMode(const std::string& level, BaseGameSc* scene);
    void ListenToPanels();
    void RegisterWithConsole();
};

}  // namespace Vx
