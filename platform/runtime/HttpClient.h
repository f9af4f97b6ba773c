#pragma once
// HTTP without blocking. Transfers run inside one libcurl multi handle; while any is in flight the
// client keeps one poll posted on MainQueue, so the frame loop advances them once per frame and every
// answer is delivered on the game thread, from that poll. Only http and https addresses are fetched,
// redirects included; bodies are capped and idle transfers time out.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class HttpMethod : std::uint8_t { Get, Head };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    // Milliseconds without a byte from the server (connecting included) that end the transfer.
    long idleTimeoutMs = 10000;
    // Milliseconds the whole transfer may take; 0 for no limit.
    long totalTimeoutMs = 0;
    // Bytes of body accepted; a longer body ends the transfer as too large.
    std::size_t maxBodyBytes = 4u << 20;
    long maxRedirects = 5;
    // Asks the caches on the way for a fresh answer.
    bool noCache = false;
};

enum class HttpOutcome : std::uint8_t {
    Completed,  // the server answered; see the status
    Refused,    // not an http or https address (a redirect elsewhere included); nothing was sent there
    Failed,     // no connection, unknown host, broken answer, too many redirects
    TimedOut,
    TooLarge,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    long status = 0;  // status of the last answer; 0 when none came
    std::string contentType;
    std::vector<std::uint8_t> body;
    std::string error;  // what went wrong, when the transfer did not complete

    bool ok() const { return outcome == HttpOutcome::Completed && status >= 200 && status < 300; }
};

using HttpRequestId = std::uint64_t;

// True for an absolute http:// or https:// address with a host (letter case of the scheme ignored).
bool isHttpUrl(std::string_view url);

class HttpClient {
  public:
    using Handler = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Cancels whatever is in flight; no handler runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game uses.
    static HttpClient& shared();

    // Starts a transfer. The handler runs exactly once, from a later poll, never inside this call
    // (a refused address too), unless the transfer is cancelled first.
    HttpRequestId send(HttpRequest request, Handler handler);
    void cancel(HttpRequestId id);
    std::size_t inFlight() const;

    // Advances every transfer and delivers the finished ones. The poll posted on MainQueue calls it.
    void poll();
    // Waits until a transfer has something to do, at most `milliseconds`. For tests and tools: the
    // game itself never waits.
    void waitForActivity(int milliseconds);

    struct Impl;

  private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace runtime
