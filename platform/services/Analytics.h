#pragma once
// The platform's analytics: a tracker made with a tracking id, which queues and delivers events and
// screen views without waiting for the network. Operations may throw std::exception.
#include <memory>
#include <optional>
#include <string>

namespace services {

class AnalyticsTracker {
  public:
    virtual ~AnalyticsTracker() = default;
    virtual void setField(const std::string& name, const std::string& value) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                           std::optional<long> value = std::nullopt) = 0;
    virtual void sendView(const std::string& screenName) = 0;
};

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<AnalyticsTracker> createTracker(const std::string& trackingId) = 0;
};

}  // namespace services
