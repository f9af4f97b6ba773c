#pragma once
// The banner at the bottom of the screen. Where the platform has no ads both calls do nothing.
namespace Vx {

class AdMobBanner {
  public:
    // The standard banner, bottom left, made visible.
    static void ShowBanner();
    static void HideBanner();
};

}  // namespace Vx
