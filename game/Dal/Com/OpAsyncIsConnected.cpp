/*
 * Sends one HEAD request and turns its result into success or a NO_INTERNET failure, keeping the
 * request id while the answer is awaited.
 */
#include "game/Dal/Com/OpAsyncIsConnected.h"

#include "framework/Debug/LuLogger.h"
#include "game/Global/GlobalConf.h"

namespace Vx {

std::string& OpAsyncIsConnected::ProbeUrl() {
    static std::string url(GlobalConf::CONNECTIVITY_PROBE_URL);
    return url;
}

long& OpAsyncIsConnected::ProbeIdleTimeoutMs() {
    static long ms = GlobalConf::CONNECTIVITY_PROBE_IDLE_TIMEOUT_MS;
    return ms;
}

OpAsyncIsConnected::~OpAsyncIsConnected() {
    // The callback holds this, so a pending request must not outlive the operation.
    if (request_) runtime::HttpClient::shared().cancel(request_);
}

void OpAsyncIsConnected::run() {
    runtime::HttpRequest probe{ProbeUrl()};
    probe.method = runtime::HttpMethod::Head;
    probe.idleTimeoutMs = ProbeIdleTimeoutMs();
    probe.maxBodyBytes = 64 * 1024;
    probe.noCache = true;
    request_ = runtime::HttpClient::shared().send(std::move(probe), [this](const runtime::HttpResponse& r) {
        // Cleared first, so the destructor does not cancel a request that has already been
        // answered.
        request_ = 0;
        if (r.ok()) {
            succeed();
            return;
        }
        Ludora::LuLogger::LogWarning(ComError::NO_INTERNET, nullptr, "OpAsyncIsConnected");
        fail(ComError(ComError::NO_INTERNET));
    });
}

}  // namespace Vx
