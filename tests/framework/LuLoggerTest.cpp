/*
 * Checks the logger's line format and its two outputs, then the device and application queries
 * that describe where the program runs. Log lines go to a trace sink or a connector sink, which
 * the fixture captures into vectors. Switches, sinks, device identity and descriptor are global
 * state, so the tests set them, read the result and put in a neutral value afterwards.
 */
#include "framework/Debug/LuLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Debug/LuTrace.h"
#include "framework/LuTools/LuDevice.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/NativeStage.h"

using namespace Ludora;

namespace {
// A log source with a fixed type name, used to see what the logger puts in the second brackets
// when it is given an object.
struct Named : LuQualified {
    std::string_view QualifiedTypeName() const override { return "Vx::Main"; }
};

// The sinks capture this fixture, so they must be removed before it is destroyed; a later log line
// would otherwise write into dead vectors. The two switches are static and would carry over to
// other tests.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The line arrives as a view, and storing a string keeps the text after the call has
        // returned.
        LuTrace::SetTraceSink([this](std::string_view l) { trace.emplace_back(l); });
        LuTrace::SetConnectorSink([this](std::string_view l) { connector.emplace_back(l); });
    }
    void TearDown() override {
        LuTrace::SetTraceSink(nullptr);
        LuTrace::SetConnectorSink(nullptr);
        LuLogger::LogIsEnable = true;
        LuLogger::UseTraceConnectorForColor = false;
    }
    std::vector<std::string> trace, connector;
};
}  // namespace

// The source is the object's type name, else the given text, else empty brackets. In the trace an
// error also gets "Error: " in front, a repeated error is written again, and a line break in the
// message is kept.
TEST_F(LoggerTest, LineFormatForEachLevelAndSource) {
    Named main;
    LuLogger::LogInfo("started", &main);
    LuLogger::LogWarning("odd", nullptr);
    LuLogger::LogError("boom", nullptr, "LuLudora");
    LuLogger::LogError("again", nullptr, "LuLudora");
    LuLogger::LogDebug("a\nb", nullptr, "X");
    EXPECT_EQ(trace, (std::vector<std::string>{"[Info];[Vx::Main];started", "[Warning];[];odd",
                                               "Error: [Error];[LuLudora];boom", "Error: [Error];[LuLudora];again",
                                               "[Debug];[X];a\nb"}));
}

TEST_F(LoggerTest, DisabledWritesNothingAndTheConnectorTakesPlainLines) {
    LuLogger::LogIsEnable = false;
    LuLogger::LogError("x", nullptr, "A");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(connector.empty());
    LuLogger::LogIsEnable = true;
    // The same error now goes to the connector instead of the trace, not to both, and without the
    // "Error: " prefix.
    LuLogger::UseTraceConnectorForColor = true;
    LuLogger::LogError("x", nullptr, "A");
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(connector, (std::vector<std::string>{"[Error];[A];x"}));
}

// The platform comes from the first letters of the version text, and "WI" is too short to match.
// AND and IOS are mobile even with a "Desktop" player. The remaining rows are desktop for
// "Desktop" and "StandAlone" but not for "PlugIn", even when the platform is unknown.
TEST(LuDevice, PlatformRulesFromTheVersionTextAndPlayerType) {
    struct Case {
        const char* version;
        const char* player;
        const char* platform;
        bool mobile, desktop;
    };
    const Case cases[] = {{"WIN 32,0,0,1", "Desktop", "Windows", false, true},
                          {"AND 32,0", "Desktop", "Android", true, false},
                          {"IOS 32,0", "Desktop", "iOS", true, false},
                          {"MAC 1", "PlugIn", "Mac", false, false},
                          {"LNX 2,26", "StandAlone", "Unknown", false, true},
                          {"WI", "Desktop", "Unknown", false, true}};
    for (const Case& c : cases) {
        runtime::Device::overrideIdentity(c.version, c.player);
        EXPECT_EQ(LuDevice::getPlatform(), c.platform) << c.version;
        EXPECT_EQ(LuDevice::isMobile(), c.mobile) << c.version;
        EXPECT_EQ(LuDevice::isDesktop(), c.desktop) << c.version;
    }
    runtime::Device::clearOverride();
    std::string caps = LuDevice::getCapabilitiesInfo();
    EXPECT_EQ(caps.front(), '\n');
    EXPECT_NE(caps.back(), '\n');
    // The text begins with a line break and does not end with one, so 21 breaks mean 21 lines
    // after the first break.
    EXPECT_EQ(std::count(caps.begin(), caps.end(), '\n'), 21);
}

// The elements sit in the descriptor's default namespace, so a lookup by bare name without that
// namespace would miss them. A descriptor without the elements gives empty text.
TEST(LuApp, VersionAndIdComeFromTheDescriptorsOwnNamespace) {
    auto& app = runtime::NativeApplication::instance();
    app.setDescriptor(R"(<application xmlns="urn:volantrix:app"><id>com.zr.volantrix</id>)"
                      R"(<versionNumber>1.3.0</versionNumber></application>)");
    EXPECT_EQ(LuApp::getAppVersion(), "1.3.0");
    EXPECT_EQ(LuApp::getAppId(), "com.zr.volantrix");
    app.setDescriptor("<application/>");
    EXPECT_EQ(LuApp::getAppVersion(), "");
    // The application object is shared, so the test's descriptor is replaced before other tests
    // use it.
    app.setDescriptor("");
}
