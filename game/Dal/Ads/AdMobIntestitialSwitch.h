#pragma once
// Loads one interstitial ahead, says whether it is ready, shows it. Only the normal unit is ever
// loaded. It answers only to events about an interstitial: a banner's RECEIVED_AD never makes it
// ready. Where the platform has no ads nothing is loaded and IsReady stays false.
#include <string>
#include <string_view>

namespace Vx {

class AdMobIntestitialSwitch {
  public:
    static void InitInterstitial(std::string_view androidUnitId, std::string_view androidGiftUnitId,
                                 std::string_view iosUnitId, std::string_view iosGiftUnitId);
    // Subscribes the switch's own handlers first, so that a caller's RECEIVED_AD handler added
    // afterwards already sees IsReady.
    static void PreloadInterstitial();
    static void ShowInterstitial();

    // An interstitial has been received and not yet shown.
    static inline bool IsReady = false;
    static inline bool IsGiftSupported = false;

    // The error text of the ad service for a load while another one is pending.
    static constexpr std::string_view kPendingLoadMessage =
        "You can't load an interstitial when the previous one has not yet been DISMISSED or "
        "FAILED_TO_LOAD_AD.";

    // Unsubscribes and forgets everything (tests).
    static void Reset();
};

}  // namespace Vx
