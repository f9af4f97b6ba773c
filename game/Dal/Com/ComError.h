#pragma once
// The failure payload of the game's asynchronous operations: a fixed message naming the failure
// and what caused it (an earlier ComError, the platform service's event, or none).
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/Event.h"

namespace Vx {

class ComError {
  public:
    static constexpr std::string_view NO_INTERNET = "no internet connection";
    static constexpr std::string_view NOT_CONNECTED = "NOT_CONNECTED";
    static constexpr std::string_view FB_LOGIN_CANCELED = "FB_LOGIN_CANCELED";
    static constexpr std::string_view FB_LOGIN_FAILED = "FB_LOGIN_FAILED";
    static constexpr std::string_view FB_REQUEST_FAILED = "FB_REQUEST_FAILED";

    using Data =
        std::variant<std::monostate, std::shared_ptr<const ComError>, std::shared_ptr<const runtime::Event>>;

    explicit ComError(std::string_view message, Data data = {}) : message_(message), data_(std::move(data)) {}

    const std::string& message() const { return message_; }
    const Data& data() const { return data_; }
    // The data as an earlier error or as an event; null when it is something else or none.
    const ComError* cause() const;
    const runtime::Event* event() const;

    // "message : " + message + " ;data : " + the data as text ("null" when none).
    std::string toString() const;

  private:
    std::string message_;
    Data data_;
};

}  // namespace Vx
