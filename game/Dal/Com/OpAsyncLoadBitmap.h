#pragma once
// Downloads one picture and decodes it into a texture. Only http and https addresses are fetched;
// the download is capped in bytes, in pixels and in time. The failure payload is a text naming the
// address (without its credentials, query or fragment).
#include <cstddef>
#include <string>

#include "platform/display/Texture.h"
#include "platform/runtime/HttpClient.h"
#include "platform/services/AsyncOperation.h"

namespace Vx {

struct LoadedBitmap {
    std::string bitmapNameInstance;  // the caller's tag
    display::TexturePtr bitmap;
};

class OpAsyncLoadBitmap : public services::AsyncOperation<LoadedBitmap, std::string> {
  public:
    OpAsyncLoadBitmap(std::string pictureUrl, std::string tag);
    ~OpAsyncLoadBitmap() override;

    std::string url;
    std::string bitmapNameInstance;

    struct Limits {
        std::size_t maxBytes = 1u << 20;
        std::uint32_t maxSide = 4096;  // pixels, either side
        long idleTimeoutMs = 10000;
        long totalTimeoutMs = 30000;
    };
    static Limits& limits();

    // The two failure texts.
    static std::string NotFoundText(const std::string& url);
    static std::string RefusedText(const std::string& url);
    // The address as log lines show it: no user name or password, no query, no fragment.
    static std::string RedactedUrl(const std::string& url);

  protected:
    void run() override;

  private:
    void answer(const runtime::HttpResponse& r);
    void failWith(const std::string& text);
    runtime::HttpRequestId request_ = 0;
};

}  // namespace Vx
