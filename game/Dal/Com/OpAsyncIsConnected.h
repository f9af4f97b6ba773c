#pragma once
// Tells whether the internet can be reached: one request for a public page, answered once per run.
#include "game/Dal/Com/ComError.h"
#include "platform/runtime/HttpClient.h"
#include "platform/services/AsyncOperation.h"

namespace Vx {

class OpAsyncIsConnected : public services::AsyncOperation<services::NoPayload, ComError> {
  public:
    ~OpAsyncIsConnected() override;

    // The page asked for (plain http by default) and the idle time-out in milliseconds; settings
    // that start from GlobalConf.
    static std::string& ProbeUrl();
    static long& ProbeIdleTimeoutMs();

  protected:
    void run() override;

  private:
    runtime::HttpRequestId request_ = 0;
};

}  // namespace Vx
