#pragma once
// The Facebook login step: passes at once when already logged in, otherwise waits for the
// service's answer to a login with the given read permissions.
#include <string>

#include "game/Dal/Com/ComError.h"
#include "game/Dal/Com/EventSubscriptions.h"
#include "platform/services/AsyncOperation.h"

namespace Vx {

class OpAsyncFbAuthenticate : public services::AsyncOperation<services::NoPayload, ComError> {
  public:
    explicit OpAsyncFbAuthenticate(std::string readPermissions) : permissions_(std::move(readPermissions)) {}

  protected:
    void run() override;

  private:
    void answered(runtime::Event& e, std::string_view failure);
    std::string permissions_;
    EventSubscriptions waiting_;
};

}  // namespace Vx
