/*
 * Fetches a picture, checks the size in its header and only then decodes it. run() sends the
 * request, its callback hands the response to answer(), and that ends in succeed() or, through
 * failWith(), in a logged failure. Apart from a refused request, every failure there gives the
 * same not-found text.
 */
#include "game/Dal/Com/OpAsyncLoadBitmap.h"

#include <exception>

#include "framework/Debug/LuLogger.h"
#include "game/Dal/Com/PictureHeader.h"

namespace Vx {
namespace {
constexpr std::string_view kSource = "OpAsyncLoadBitmap";
}

OpAsyncLoadBitmap::OpAsyncLoadBitmap(std::string pictureUrl, std::string tag)
    : url(std::move(pictureUrl)), bitmapNameInstance(std::move(tag)) {}

OpAsyncLoadBitmap::~OpAsyncLoadBitmap() {
    if (request_) runtime::HttpClient::shared().cancel(request_);
}

OpAsyncLoadBitmap::Limits& OpAsyncLoadBitmap::limits() {
    // Shared by all downloads: byte and time limits are read when a request starts, the side limit
    // when its answer arrives.
    static Limits l;
    return l;
}

std::string OpAsyncLoadBitmap::RedactedUrl(const std::string& address) {
    std::string out = address.substr(0, address.find_first_of("?#"));
    const std::size_t scheme = out.find("://");
    if (scheme == std::string::npos) return out;
    const std::size_t hostStart = scheme + 3;
    const std::size_t hostEnd = out.find('/', hostStart);
    // Searching backwards from the host's end leaves an @ in the path alone. With "u:p@" starting
    // at index 7 the @ is at 10, and 10 + 1 - 7 = 4 characters go.
    const std::size_t at = out.rfind('@', hostEnd == std::string::npos ? std::string::npos : hostEnd);
    if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
    return out;
}

std::string OpAsyncLoadBitmap::NotFoundText(const std::string& address) {
    return "Image at url \"" + RedactedUrl(address) + "\" could not be found";
}

std::string OpAsyncLoadBitmap::RefusedText(const std::string& address) {
    return "Image could not be loaded because the policy file was missing or something : " +
           RedactedUrl(address);
}

void OpAsyncLoadBitmap::failWith(const std::string& text) {
    Ludora::LuLogger::LogError(text, nullptr, kSource);
    fail(text);
}

void OpAsyncLoadBitmap::run() {
    runtime::HttpRequest get{url};
    get.maxBodyBytes = limits().maxBytes;
    get.idleTimeoutMs = limits().idleTimeoutMs;
    get.totalTimeoutMs = limits().totalTimeoutMs;
    request_ = runtime::HttpClient::shared().send(std::move(get), [this](const runtime::HttpResponse& r) {
        request_ = 0;
        answer(r);
    });
}

void OpAsyncLoadBitmap::answer(const runtime::HttpResponse& r) {
    // Tested before ok(), so that a refusal keeps its own text.
    if (r.outcome == runtime::HttpOutcome::Refused) return failWith(RefusedText(url));
    if (!r.ok()) return failWith(NotFoundText(url));
    // Checked before decoding, so a small file that declares huge sides is turned away without
    // unpacking its pixels. A side of 4096 passes the default limit, 4097 does not.
    const auto size = ReadPictureSize(r.body);
    if (!size || size->width == 0 || size->height == 0 || size->width > limits().maxSide ||
        size->height > limits().maxSide)
        return failWith(NotFoundText(url));
    display::TexturePtr picture;
    try {
        picture = display::Texture::fromImageBytes(r.body);
    } catch (const std::exception&) {
        return failWith(NotFoundText(url));
    }
    succeed(LoadedBitmap{bitmapNameInstance, std::move(picture)});
}

}  // namespace Vx
