#pragma once
// Which platform the game runs on, from the runtime's version text (its first three characters)
// and its player type; and the two descriptive texts of the start-up log.
#include <string>

namespace Ludora {

class LuDevice {
public:
    static bool isIOS();
    static bool isAndroid();
    static bool isWindows();
    static bool isMac();
    static bool isMobile();
    static bool isDesktop();
    static bool isWeb();
    static std::string getPlatform();
    static std::string getCapabilitiesInfo();
    static std::string getRuntimeInfo();
};

// The application descriptor's version number and id.
class LuApp {
public:
    static std::string getAppVersion();
    static std::string getAppId();
};

}  // namespace Ludora
