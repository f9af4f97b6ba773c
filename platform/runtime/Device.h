#pragma once
// What the runtime knows about the machine and itself, for the start-up log and the platform tests.
#include <string>
#include <vector>

namespace runtime {

struct Capability {
    std::string label;
    std::string value;
};

class Device {
public:
    // Platform code first ("LNX", "WIN", "MAC", "AND", "IOS"), then the runtime's version numbers.
    static std::string versionText();
    // Kind of host: "Desktop" for this runtime.
    static std::string playerType();
    static std::string manufacturer();
    static std::string operatingSystem();
    static std::string language();
    static std::string cpuArchitecture();
    static std::string runtimeVersion();
    static bool hasTouchScreen();
    // The screen in pixels in its current orientation (the desktop's usable display).
    static int screenWidth();
    static int screenHeight();
    static double screenDpi();
    // Every capability in a fixed order, as label and value text.
    static std::vector<Capability> capabilities();

    // Tests pin the platform code and player type to check the platform rules.
    static void overrideIdentity(std::string versionText, std::string playerType);
    static void clearOverride();
};

}  // namespace runtime
