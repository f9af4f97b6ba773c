/*
 * Carries each request from send() to its handler. send() files a Transfer either in the map of
 * running transfers or, when it cannot start, in the ready list; both lead to the same poll, so a
 * refusal reaches its handler by the same path as an answer. A poll lets libcurl move bytes
 * through the Transfer callbacks, collects what ended or went idle, then calls the handlers. The
 * shared state in Impl has no lock, so sending, cancelling and polling belong on one thread.
 */
#include "platform/runtime/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>

#include "platform/runtime/MainQueue.h"

namespace runtime {
namespace {
using SteadyClock = std::chrono::steady_clock;

// Global set-up has to precede the other libcurl calls and run once per process, however many
// clients are made.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

long elapsedMs(SteadyClock::time_point since) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - since).count());
}
}  // namespace

bool isHttpUrl(std::string_view url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "http://"))
        rest = 7;
    else if (startsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    return url.size() > rest && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

// libcurl holds this object's address as callback and private data, so it lives behind a
// unique_ptr and only the pointer moves between containers.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpClient::Handler handler;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    SteadyClock::time_point lastActivity;
    bool tooLarge = false;

    // A refused address never got a handle or a header list, hence the null checks. An easy handle
    // must already be out of the multi handle here.
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        t->lastActivity = SteadyClock::now();
        // The check precedes the copy, so the body never outgrows the cap. With a cap of 4194304
        // and 4190000 bytes held, a chunk of 16384 is turned away whole; landing exactly on the
        // cap is accepted.
        if (t->response.body.size() + n > t->request.maxBodyBytes) {
            t->tooLarge = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        t->response.body.insert(t->response.body.end(), data, data + n);
        return n;
    }

    // Headers are discarded, but their arrival restarts the idle clock, so a server slow to begin
    // its body is not cut off.
    static size_t onHeader(char*, size_t size, size_t count, void* user) {
        static_cast<Transfer*>(user)->lastActivity = SteadyClock::now();
        return size * count;
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    // Answers that are ready without a transfer (refused addresses), delivered by the next poll.
    std::vector<std::unique_ptr<Transfer>> ready;
    // Finished transfers whose handlers are being called; a cancel during delivery still counts.
    std::vector<std::unique_ptr<Transfer>> delivering;
    HttpRequestId nextId = 1;
    // Alive while a poll task sits in MainQueue; a cleared queue drops the task and with it the token.
    std::weak_ptr<int> scheduled;

    Impl() {
        initCurlOnce();
        multi = curl_multi_init();
    }
    // Handles leave the multi handle before the transfers destroy them, and the multi handle goes
    // last.
    ~Impl() {
        for (auto& [id, t] : transfers) curl_multi_remove_handle(multi, t->easy);
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    // Posts a poll unless one is waiting or there is nothing to do. The task holds Impl weakly, so
    // a queued poll does not keep a destroyed client's state alive.
    void schedule(const std::shared_ptr<Impl>& self) {
        if (!scheduled.expired() || (transfers.empty() && ready.empty())) return;
        auto token = std::make_shared<int>(0);
        scheduled = token;
        std::weak_ptr<Impl> weak = self;
        MainQueue::post([weak, token] {
            if (auto impl = weak.lock()) {
                // The running task still owns the token. Without this reset the schedule() below
                // would take the poll as pending and post nothing, and the transfers would stall.
                impl->scheduled.reset();
                impl->poll();
                impl->schedule(impl);
            }
        });
    }

    bool configure(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, t.request.maxRedirects);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Volantrix");
        // Zero would select libcurl's own default connect time-out, so the value is kept at 1 or
        // more.
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, t.request.idleTimeoutMs));
        if (t.request.totalTimeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t.request.totalTimeoutMs);
        // Ends a transfer whose declared length is over the cap; onBody catches bodies that
        // declare none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBodyBytes));
        if (t.request.method == HttpMethod::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (t.request.noCache) {
            // libcurl does not copy this list, so the Transfer keeps it until its own end.
            t.headers = curl_slist_append(t.headers, "Cache-Control: no-cache");
            t.headers = curl_slist_append(t.headers, "Pragma: no-cache");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        }
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Any HTTP status counts as completed, 404 included, since libcurl reports success once an
    // answer arrived. Failures keep the status but lose the partial body.
    static void complete(Transfer& t, CURLcode code) {
        HttpResponse& r = t.response;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        char* type = nullptr;
        if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
        if (code == CURLE_OK) {
            r.outcome = HttpOutcome::Completed;
            return;
        }
        r.body.clear();
        r.error = curl_easy_strerror(code);
        switch (code) {
            case CURLE_OPERATION_TIMEDOUT:
                r.outcome = HttpOutcome::TimedOut;
                break;
            case CURLE_FILESIZE_EXCEEDED:
                r.outcome = HttpOutcome::TooLarge;
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
                r.outcome = HttpOutcome::Refused;
                break;
            case CURLE_WRITE_ERROR:
                // onBody's refusal surfaces as a plain write error; the flag tells the cap from
                // other causes.
                r.outcome = t.tooLarge ? HttpOutcome::TooLarge : HttpOutcome::Failed;
                break;
            default:
                r.outcome = HttpOutcome::Failed;
                break;
        }
    }

    // Takes out of the multi handle every transfer that ended or went idle too long.
    std::vector<std::unique_ptr<Transfer>> collectFinished() {
        std::vector<std::unique_ptr<Transfer>> done;
        auto take = [&](Transfer* t) {
            auto it = transfers.find(t->id);
            if (it == transfers.end()) return;
            curl_multi_remove_handle(multi, t->easy);
            done.push_back(std::move(it->second));
            transfers.erase(it);
        };
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            // The result is read before take(), because removing the handle invalidates the
            // message.
            complete(*t, msg->data.result);
            take(t);
        }
        // Gathered first, since take() erases from the map this loop walks. With a limit of 10000,
        // a transfer idle for 10000 ms stays and one idle for 10001 ms ends.
        std::vector<Transfer*> idle;
        for (auto& [id, t] : transfers)
            if (elapsedMs(t->lastActivity) > t->request.idleTimeoutMs) idle.push_back(t.get());
        for (Transfer* t : idle) {
            // A fresh response drops any body and status received before the silence.
            t->response = HttpResponse{};
            t->response.outcome = HttpOutcome::TimedOut;
            t->response.error = "no answer within the idle time-out";
            take(t);
        }
        return done;
    }

    void poll() {
        int running = 0;
        curl_multi_perform(multi, &running);
        std::vector<std::unique_ptr<Transfer>> done = collectFinished();
        for (auto& t : ready) done.push_back(std::move(t));
        ready.clear();
        delivering = std::move(done);
        // Handlers may send or cancel; the finished transfers are already out of the maps.
        for (std::size_t i = 0; i < delivering.size(); ++i) {
            // Moved out before the call, so a handler that cancels its own id does not destroy the
            // function being run.
            HttpClient::Handler handler = std::move(delivering[i]->handler);
            delivering[i]->handler = nullptr;
            if (handler) handler(delivering[i]->response);
        }
        delivering.clear();
    }
};

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpRequestId HttpClient::send(HttpRequest request, Handler handler) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->nextId++;
    t->request = std::move(request);
    t->handler = std::move(handler);
    t->lastActivity = SteadyClock::now();
    // Read now because the transfer is moved away below.
    const HttpRequestId id = t->id;
    if (!isHttpUrl(t->request.url)) {
        t->response.outcome = HttpOutcome::Refused;
        t->response.error = "only http and https addresses are fetched";
        impl_->ready.push_back(std::move(t));
    } else if (!impl_->configure(*t)) {
        // The outcome keeps its default, Failed.
        t->response.error = "the transfer could not be set up";
        impl_->ready.push_back(std::move(t));
    } else {
        impl_->transfers.emplace(id, std::move(t));
    }
    impl_->schedule(impl_);
    return id;
}

// Looks everywhere a transfer can be; an unknown or finished id changes nothing.
void HttpClient::cancel(HttpRequestId id) {
    auto it = impl_->transfers.find(id);
    if (it != impl_->transfers.end()) {
        curl_multi_remove_handle(impl_->multi, it->second->easy);
        impl_->transfers.erase(it);
    }
    std::erase_if(impl_->ready, [id](const auto& t) { return t->id == id; });
    // Entries lose only their handler, as poll() may be walking this list by index.
    for (auto& t : impl_->delivering)
        if (t->id == id) t->handler = nullptr;
}

std::size_t HttpClient::inFlight() const {
    return impl_->transfers.size() + impl_->ready.size();
}

void HttpClient::poll() {
    impl_->poll();
}

void HttpClient::waitForActivity(int milliseconds) {
    // Ready answers have no socket to wake the wait, so it would run its full length for nothing.
    if (!impl_->ready.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, milliseconds, nullptr);
}

}  // namespace runtime
