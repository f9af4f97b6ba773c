/*
 * Checks how particle emitter XML becomes a ParticleSettings: the values read, the defaults kept,
 * the blend modes chosen and the errors thrown. Most inputs are short bodies that pex wraps in the
 * root element parsePex insists on. The last test feeds the parser the settings embedded in the
 * program instead, so a bad or oversized embedded file fails here.
 */
#include "platform/display/ParticleSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/Embedded.h"

using namespace display;

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180;

std::string pex(const std::string& body) {
    return "<particleEmitterConfig>" + body + "</particleEmitterConfig>";
}
}  // namespace

TEST(ParticleSettings, ReadsEveryKindOfElementAndKeepsDefaultsForMissingOnes) {
    const ParticleSettings s = parsePex(pex(R"(
        <emitterType value="1"/>
        <maxParticles value="42"/>
        <particleLifeSpan value="1.5"/>
        <angle value="90"/>
        <rotatePerSecond value="-45"/>
        <sourcePositionVariance x="3" y="4"/>
        <gravity x="5"/>
        <startColor red="0.5" green="0.25" blue="1" alpha="0.75"/>
        <FinishParticleSizeVariance value="7"/>
        <blendFuncSource value="770"/>
        <blendFuncDestination value="1"/>
        <texture name="ignored.png"/>)"));
    EXPECT_EQ(s.emitterType, EmitterType::Radial);
    EXPECT_EQ(s.maxParticles, 42);
    EXPECT_DOUBLE_EQ(s.lifespan, 1.5);
    EXPECT_NEAR(s.emitAngle, 90 * kDegree, 1e-12);  // degrees in the file, radians in memory
    EXPECT_NEAR(s.rotatePerSecond, -45 * kDegree, 1e-12);
    EXPECT_DOUBLE_EQ(s.emitterXVariance, 3);
    EXPECT_DOUBLE_EQ(s.emitterYVariance, 4);
    EXPECT_DOUBLE_EQ(s.gravityX, 5);
    EXPECT_DOUBLE_EQ(s.gravityY, 0);  // the missing attribute keeps its default
    EXPECT_DOUBLE_EQ(s.startColor.g, 0.25);
    EXPECT_DOUBLE_EQ(s.startColor.a, 0.75);
    EXPECT_DOUBLE_EQ(s.endSizeVariance, 7);  // the designer's capitalised spelling
    // The file's factors are decimal: 770 is 0x302, and the pair (0x302, 1) gives Add, as in the
    // table of the next test.
    EXPECT_EQ(s.blendMode, BlendMode::Add);
    // Speed has no element in this file, so it must equal that of a default-built
    // ParticleSettings.
    EXPECT_DOUBLE_EQ(s.speed, ParticleSettings{}.speed);
    EXPECT_DOUBLE_EQ(s.endColor.a, 0);
}

TEST(ParticleSettings, BlendFactorPairsMapOntoDisplayModes) {
    // Both factors count: 0x302 gives Normal with 0x303 but Add with 1, and 1 gives None with 0.
    // The last pair, 0x304 with 0x305, comes out as Normal.
    struct Case {
        int source, destination;
        BlendMode mode;
    } cases[] = {
        {0x302, 0x303, BlendMode::Normal}, {1, 0x303, BlendMode::Normal},
        {0x302, 1, BlendMode::Add},        {1, 1, BlendMode::Add},
        {0x306, 0, BlendMode::Multiply},   {0x306, 0x303, BlendMode::Multiply},
        {0, 0x300, BlendMode::Multiply},   {1, 0, BlendMode::None},
        {0x304, 0x305, BlendMode::Normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendModeForFactors(c.source, c.destination), c.mode) << c.source << "," << c.destination;
}

TEST(ParticleSettings, BrokenFilesAreRefusedWithTheirReason) {
    // The reason is a fragment the message must contain, so wording around it may change. For a
    // bad number it names element and attribute, as in gravity.y, where x='1' is fine and only
    // '2px' is at fault.
    struct Case {
        const char* what;
        std::string xml;
        const char* reason;
    } cases[] = {
        {"not XML", "<particleEmitterConfig><speed value='1'>", "does not parse"},
        {"another root", "<emitter><speed value='1'/></emitter>", "no <particleEmitterConfig>"},
        {"a word for a number", pex("<speed value='fast'/>"), "speed.value is not a number"},
        {"trailing junk", pex("<gravity x='1' y='2px'/>"), "gravity.y is not a number"},
        {"infinite", pex("<angle value='inf'/>"), "angle.value is not a number"},
        {"negative count", pex("<maxParticles value='-1'/>"), "maxParticles"},
        {"absurd count", pex("<maxParticles value='1e12'/>"), "maxParticles"},
        {"no lifespan", pex("<particleLifeSpan value='0'/>"), "particleLifeSpan must be positive"},
    };
    for (const Case& c : cases) {
        try {
            parsePex(c.xml);
            // Reached only when parsePex returns without throwing. An exception not derived from
            // runtime_error is not caught below and fails the test as well.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(ParticleSettings, TheEmbeddedSettingsParseAndStaySmall) {
    for (const char* member :
         {"MissileSmokeTrail_Pex", "ImmortalStar_Pex", "WaterTrail_Pex", "GiftCoinExplosion_Pex"}) {
        const embedded::File* file = embedded::find(member);
        ASSERT_NE(file, nullptr) << member;
        // The view takes its length from the file's size, so the embedded bytes need no
        // terminating zero.
        const ParticleSettings s =
            parsePex(std::string_view(reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size()));
        EXPECT_GT(s.maxParticles, 0) << member;
        EXPECT_LE(s.maxParticles, 120) << member;
    }
    // Every missile carries one: the game caps it further, but its own value must stay modest.
    const embedded::File* smoke = embedded::find("MissileSmokeTrail_Pex");
    // The pointer is used unchecked because the loop above has already asserted that this same
    // name is found.
    EXPECT_LE(
        parsePex(std::string_view(reinterpret_cast<const char*>(smoke->bytes.data()), smoke->bytes.size()))
            .maxParticles,
        50);
}
