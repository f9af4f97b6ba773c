#pragma once
// Ad test scene: function 1 loads an interstitial (function 3 the same with the load flag on),
// function 2 shows a pending one. Straight to the ad service, not through the game's switch.
#include "game/SceneTest/ServiceTestSc.h"

namespace Vx {

class AdMobSc : public ServiceTestSc {
  public:
    static constexpr std::string_view kQualifiedName = "Vx.SceneTest::AdMobSc";
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    void Test01() override { LoadInterstitial(false); }
    void Test02() override;
    void Test03() override { LoadInterstitial(true); }

  private:
    static void LoadInterstitial(bool showOnArrival);
};

}  // namespace Vx
