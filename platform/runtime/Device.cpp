/*
 * Gathers facts about the host from SDL, uname and the environment, and turns them into text or
 * numbers. Each query reads its source afresh, with a fixed fallback where the source may have no
 * answer. The one piece of shared state is the identity override, which versionText() and
 * playerType() consult first. capabilities() is built from the other queries, so an overridden
 * player type shows up there too.
 */
#include "platform/runtime/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <optional>

namespace runtime {
namespace {
struct Identity {
    std::string versionText;
    std::string playerType;
};
// Held as an optional so that an override made of empty strings still counts as one.
std::optional<Identity>& identityOverride() {
    static std::optional<Identity> value;
    return value;
}

// A platform name not listed here is reported as "LNX".
std::string platformCode() {
    std::string name = SDL_GetPlatform();
    if (name == "Windows") return "WIN";
    if (name == "Mac OS X") return "MAC";
    if (name == "Android") return "AND";
    if (name == "iOS") return "IOS";
    return "LNX";
}

std::string flag(bool b) { return b ? "true" : "false"; }

// The 1920 by 1080 rectangle stands when video is not initialised or no display is found;
// otherwise display 0 decides.
SDL_Rect displayBounds() {
    SDL_Rect r{0, 0, 1920, 1080};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0) SDL_GetDisplayBounds(0, &r);
    return r;
}
}  // namespace

std::string Device::versionText() {
    if (identityOverride()) return identityOverride()->versionText;
    SDL_version v;
    SDL_GetVersion(&v);
    // SDL 2.30.1 on Linux gives "LNX 2,30,1,0"; the last number is constant.
    return platformCode() + " " + std::to_string(v.major) + "," + std::to_string(v.minor) + "," +
           std::to_string(v.patch) + ",0";
}

std::string Device::playerType() {
    if (identityOverride()) return identityOverride()->playerType;
    return "Desktop";
}

std::string Device::manufacturer() { return std::string("SDL ") + SDL_GetPlatform(); }

std::string Device::operatingSystem() {
    utsname u{};
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
    return SDL_GetPlatform();
}

std::string Device::language() {
    const char* lang = std::getenv("LANG");
    if (!lang || !*lang) return "en";
    std::string s(lang);
    // Cuts at the first of the three separators: "en_US.UTF-8" becomes "en", while "C" has none
    // and is kept whole.
    return s.substr(0, s.find_first_of("_.@"));
}

std::string Device::cpuArchitecture() {
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "unknown";
}

// Reports the version of the SDL library in use at run time, and is not affected by the identity
// override.
std::string Device::runtimeVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

bool Device::hasTouchScreen() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumTouchDevices() > 0; }

int Device::screenWidth() { return displayBounds().w; }
int Device::screenHeight() { return displayBounds().h; }

double Device::screenDpi() {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    // A horizontal density of zero is treated as unknown, so callers get a positive number.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0) return hdpi;
    return 96.0;
}

std::vector<Capability> Device::capabilities() {
    // When audio is not initialised, it is enough that SDL has an audio driver; no device is
    // opened to find out.
    const bool audio = SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_GetNumAudioDrivers() > 0;
    // The density is truncated, so 96.6 is listed as "96". "language" and "languages" carry the
    // same single code.
    return {
        {"avHardwareDisable", flag(true)},
        {"hasAudio", flag(audio)},
        {"hasEmbeddedVideo", flag(false)},
        {"hasIME", flag(true)},
        {"hasMP3", flag(false)},
        {"isDebugger", flag(false)},
        {"language", language()},
        {"localFileReadDisable", flag(false)},
        {"manufacturer", manufacturer()},
        {"os", operatingSystem()},
        {"pixelAspectRatio", "1"},
        {"playerType", playerType()},
        {"screenColor", "color"},
        {"screenDPI", std::to_string(static_cast<int>(screenDpi()))},
        {"screenResolutionX", std::to_string(screenWidth())},
        {"screenResolutionY", std::to_string(screenHeight())},
        {"touchscreenType", hasTouchScreen() ? "finger" : "none"},
        {"languages", language()},
        {"cpuArchitecture", cpuArchitecture()},
        {"supports32BitProcesses", flag(sizeof(void*) == 4)},
        {"supports64BitProcesses", flag(sizeof(void*) == 8)},
    };
}

void Device::overrideIdentity(std::string versionText, std::string playerType) {
    identityOverride() = Identity{std::move(versionText), std::move(playerType)};
}

void Device::clearOverride() { identityOverride().reset(); }

}  // namespace runtime
