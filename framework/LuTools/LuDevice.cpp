/*
 * Answers platform questions from the start of the runtime's version text and from its player
 * type, and reads the application's version number and id out of its XML descriptor. Nothing is
 * kept between calls: each question asks the runtime again, and each descriptor element costs a
 * fresh parse.
 */
#include "framework/LuTools/LuDevice.h"

#include <pugixml.hpp>

#include <cstring>

#include "platform/runtime/Device.h"
#include "platform/runtime/NativeStage.h"

namespace Ludora {
namespace {
// The code passed in must be three characters long, because the first three of the version text
// are compared with the whole of it.
bool codeIs(const char* code) {
    std::string v = runtime::Device::versionText();
    return v.size() >= 3 && v.compare(0, 3, code) == 0;
}

std::string descriptorElement(const char* name) {
    const std::string& xml = runtime::NativeApplication::instance().descriptor();
    pugi::xml_document doc;
    if (xml.empty() || !doc.load_string(xml.c_str())) return "";
    pugi::xml_node root = doc.document_element();
    // The element is read in the descriptor's own namespace: the root's, whatever its prefix.
    std::string prefix;
    // Copies up to and including the colon: a root named "a:application" gives "a:", so "id" is
    // looked up as "a:id". Without a colon the prefix stays empty. A missing element reads as an
    // empty string.
    if (const char* colon = std::strchr(root.name(), ':')) prefix.assign(root.name(), colon + 1);
    return root.child((prefix + name).c_str()).text().as_string();
}
}  // namespace

bool LuDevice::isIOS() { return codeIs("IOS"); }
bool LuDevice::isAndroid() { return codeIs("AND"); }
bool LuDevice::isWindows() { return codeIs("WIN"); }
bool LuDevice::isMac() { return codeIs("MAC"); }
bool LuDevice::isMobile() { return isIOS() || isAndroid(); }

bool LuDevice::isDesktop() {
    const std::string type = runtime::Device::playerType();
    // "Desktop" counts only when the platform is not mobile; the other two types are enough by
    // themselves.
    return (!isMobile() && type == "Desktop") || type == "StandAlone" || type == "External";
}

bool LuDevice::isWeb() { return runtime::Device::playerType() == "PlugIn"; }

std::string LuDevice::getPlatform() {
    if (isIOS()) return "iOS";
    if (isAndroid()) return "Android";
    if (isWindows()) return "Windows";
    if (isMac()) return "Mac";
    return "Unknown";
}

std::string LuDevice::getCapabilitiesInfo() {
    std::string out;
    for (const auto& c : runtime::Device::capabilities()) out += "\n" + c.label + ": " + c.value;
    return out;
}

std::string LuDevice::getRuntimeInfo() {
    return "Runtime version: " + runtime::Device::versionText() + "\nSDL runtime version: " +
           runtime::Device::runtimeVersion();
}

std::string LuApp::getAppVersion() { return descriptorElement("versionNumber"); }
std::string LuApp::getAppId() { return descriptorElement("id"); }

}  // namespace Ludora
