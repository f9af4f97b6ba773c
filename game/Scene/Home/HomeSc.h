#pragma once
// The home screen over the live game world of the last level played: the title animation, the coin
// balance, the home buttons with the daily gift, the option ribbon and, after Play, the level
// selector. It keeps its controls out of the way of the panels that open over it (shop, options,
// statistics, gift) and brings them back when they close. At its start it signs the player in to
// the game service and, once the title has played, may show the rating prompt.
//
// Layer of the controls, bottom to top: title, level selector, ribbon, home buttons, coin balance,
// then the world's panels.
#include <memory>

#include "framework/Extension/Uc/LuUcA.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/skeleton/Armature.h"

namespace Vx {

class OpAsyncIsConnected;
class UcaButtonOption;
class UcaHomeButton;
class UcaModeSelector;
class UcTpirseBig;

class HomeSc : public BaseGameSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.Scene.Home::HomeSc";
    static constexpr std::string_view kRateTitle = "Rate Volantrix";
    static constexpr std::string_view kRateMessage = "Please rate Volantrix if you like it :)";

    HomeSc();
    ~HomeSc() override;
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // White stage, view name "Home" (the home buttons send it when they come in).
    void Init() override;
    // Sign-in or migration sync, the title's launch, then the base.
    void Start() override;

    // Back from the level selector: title, home buttons, ribbon and coin balance again; the home
    // buttons become lastScreen.
    void appearsStep1();

    std::shared_ptr<skeleton::Armature> armatureTitle;
    std::shared_ptr<UcaButtonOption> ucaButtonOption;
    std::shared_ptr<UcaModeSelector> ucaModeSelector;
    // The page in front, which the options, statistics and gift panels hide and bring back.
    std::shared_ptr<Ludora::LuUcA> lastScreen;

  protected:
    std::shared_ptr<UcaHomeButton> ucaHomeButton;
    std::shared_ptr<UcTpirseBig> _ucTpirseBig;
    // The connectivity probe of the sign-in; null while signed in. Held alone (not shared), it
    // does not outlive the scene: its request is cancelled with it.
    std::unique_ptr<OpAsyncIsConnected> _opIsConnected;

  private:
    void BuildTitle();
    void BuildCoinBalance();
    void ListenToPanels();
    void RegisterWithConsole();
    void SignIn();
    void OnTitleLaunched();
    void ShowRatePrompt();
    void ShowTitle(bool shown);
    void ShowCoinBalance(bool shown);
    // Puts a control into the UI layer just above the title.
    void PlaceAboveTitle(const std::shared_ptr<display::DisplayObject>& control);

    bool _listensToTitle = false;
};

}  // namespace Vx
