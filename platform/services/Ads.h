#pragma once
// The platform's ad service: one banner and interstitials. Every event says which kind of ad it is
// about, so that an answer to a banner is never taken for an interstitial's.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"

namespace services {

enum class AdKind : std::uint8_t { Banner, Interstitial };

namespace ad_events {
inline constexpr const char* ReceivedAd = "RECEIVED_AD";
inline constexpr const char* FailedToReceiveAd = "FAILED_TO_RECEIVE_AD";
inline constexpr const char* ScreenPresented = "SCREEN_PRESENTED";
inline constexpr const char* ScreenDismissed = "SCREEN_DISMISSED";
}  // namespace ad_events

class AdEvent : public runtime::Event {
  public:
    AdEvent(std::string type, AdKind adKind, std::string error = {})
        : Event(std::move(type)), kind(adKind), errorText(std::move(error)) {}
    AdKind kind;
    std::string errorText;  // the service's reason, on FAILED_TO_RECEIVE_AD
};

// Operations may throw std::exception with the service's own message (a load while another one is
// pending, for one).
class AdService : public runtime::EventDispatcher {
  public:
    virtual bool isSupported() const = 0;
    virtual void init(const std::string& androidBannerId, const std::string& iosBannerId) = 0;
    virtual std::vector<std::string> currentTestDeviceIds() = 0;
    virtual void enableTestDevices(const std::vector<std::string>& deviceIds) = 0;
    // Size "BANNER" is the standard banner; alignments such as "LEFT", "BOTTOM".
    virtual void showBanner(std::string_view size, std::string_view horizontal,
                            std::string_view vertical) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    // The service loads the unit of its own platform.
    virtual void loadInterstitial(const std::string& androidUnitId, const std::string& iosUnitId,
                                  bool showOnArrival) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
};

}  // namespace services
