/*
 * Particle-designer XML is turned into a ParticleSettings by walking tables that pair element
 * names with member pointers. parsePex() starts from the struct's defaults, lets readNumber()
 * overwrite those the file mentions, then handles the integer fields and checks the ranges. Errors
 * leave through fail() as exceptions, so a caller gets either complete settings or none.
 * Supporting another plain number, pair or colour takes one more table row and a member to hold
 * it.
 */
#include "platform/display/ParticleSettings.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace display {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Elements holding one number in `value`; angles are stored in degrees in the file.
struct ValueField {
    const char* element;
    // A pointer to member lets one loop fill different fields of the same settings object.
    double ParticleSettings::*member;
    // When true the number is multiplied by kRadiansPerDegree, so 90 in the file is stored as
    // about 1.5708.
    bool degrees;
};
// Rows are applied in order and may share a member: if a file has both spellings of the finish
// size variance, the later, capitalised row wins.
constexpr ValueField kValueFields[] = {
    {"particleLifeSpan", &ParticleSettings::lifespan, false},
    {"particleLifespanVariance", &ParticleSettings::lifespanVariance, false},
    {"angle", &ParticleSettings::emitAngle, true},
    {"angleVariance", &ParticleSettings::emitAngleVariance, true},
    {"startParticleSize", &ParticleSettings::startSize, false},
    {"startParticleSizeVariance", &ParticleSettings::startSizeVariance, false},
    {"finishParticleSize", &ParticleSettings::endSize, false},
    {"finishParticleSizeVariance", &ParticleSettings::endSizeVariance, false},
    // The designer writes this one capitalised.
    {"FinishParticleSizeVariance", &ParticleSettings::endSizeVariance, false},
    {"rotationStart", &ParticleSettings::startRotation, true},
    {"rotationStartVariance", &ParticleSettings::startRotationVariance, true},
    {"rotationEnd", &ParticleSettings::endRotation, true},
    {"rotationEndVariance", &ParticleSettings::endRotationVariance, true},
    {"speed", &ParticleSettings::speed, false},
    {"speedVariance", &ParticleSettings::speedVariance, false},
    {"radialAcceleration", &ParticleSettings::radialAcceleration, false},
    {"radialAccelVariance", &ParticleSettings::radialAccelerationVariance, false},
    {"tangentialAcceleration", &ParticleSettings::tangentialAcceleration, false},
    {"tangentialAccelVariance", &ParticleSettings::tangentialAccelerationVariance, false},
    {"maxRadius", &ParticleSettings::maxRadius, false},
    {"maxRadiusVariance", &ParticleSettings::maxRadiusVariance, false},
    {"minRadius", &ParticleSettings::minRadius, false},
    {"minRadiusVariance", &ParticleSettings::minRadiusVariance, false},
    {"rotatePerSecond", &ParticleSettings::rotatePerSecond, true},
    {"rotatePerSecondVariance", &ParticleSettings::rotatePerSecondVariance, true},
};

// Elements holding a pair in `x` and `y`.
struct PairField {
    const char* element;
    double ParticleSettings::*x;
    double ParticleSettings::*y;
};
constexpr PairField kPairFields[] = {
    {"sourcePositionVariance", &ParticleSettings::emitterXVariance, &ParticleSettings::emitterYVariance},
    {"gravity", &ParticleSettings::gravityX, &ParticleSettings::gravityY},
};

// The four channels are separate attributes of one element, read by readColor().
struct ColorField {
    const char* element;
    ColorRgba ParticleSettings::*member;
};
constexpr ColorField kColorFields[] = {
    {"startColor", &ParticleSettings::startColor},
    {"startColorVariance", &ParticleSettings::startColorVariance},
    {"finishColor", &ParticleSettings::endColor},
    {"finishColorVariance", &ParticleSettings::endColorVariance},
};

// GL blend factors.
constexpr int kZero = 0, kOne = 1, kSrcColor = 0x300, kSrcAlpha = 0x302, kOneMinusSrcAlpha = 0x303,
              kDstColor = 0x306;
struct BlendRule {
    int source, destination;
    BlendMode mode;
};
// A rule matches only when both factors are equal to the file's. Source alpha with one minus
// source alpha is deliberately absent from the rows, as the fallback in blendModeForFactors()
// already yields Normal for it.
constexpr BlendRule kBlendRules[] = {
    {kOne, kOne, BlendMode::Add},
    {kSrcAlpha, kOne, BlendMode::Add},
    {kDstColor, kZero, BlendMode::Multiply},
    {kDstColor, kOneMinusSrcAlpha, BlendMode::Multiply},
    {kZero, kSrcColor, BlendMode::Multiply},
    {kOne, kZero, BlendMode::None},
};

// Marked noreturn because callers carry on after the check as if the value were good.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("particle settings: " + what);
}

// Writes the attribute's number to `out` when the attribute is there; leaves `out` otherwise.
void readNumber(const pugi::xml_node& node, const char* attribute, double& out, double factor = 1) {
    pugi::xml_attribute a = node.attribute(attribute);
    // pugixml returns an empty attribute for an empty node, so a missing element takes this path
    // as well and callers need not test root.child().
    if (!a) return;
    const char* text = a.value();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Text after the number is refused, so "5px" fails at the p, while blanks after it were
    // skipped above. The finite check stops "nan", "inf" and overflowing values such as "1e999",
    // which strtod itself accepts.
    if (end == text || *end != '\0' || !std::isfinite(v))
        fail(std::string(node.name()) + "." + attribute + " is not a number: \"" + text + "\"");
    // Written only after the checks, with the factor applied to the file's number and not to a
    // default, which is already in radians.
    out = v * factor;
}

// Reads through a double, so "50.0" is accepted and 2.5 rounds to 3. A missing element or
// attribute returns the fallback.
int readInt(const pugi::xml_node& root, const char* element, int fallback) {
    double v = fallback;
    readNumber(root.child(element), "value", v);
    // Checked before the conversion, because a larger number might not fit an int.
    if (std::fabs(v) > 1e9) fail(std::string(element) + " is out of range");
    return static_cast<int>(std::lround(v));
}

// Channels are independent: an element with only "red" keeps the default green, blue and alpha.
void readColor(const pugi::xml_node& node, ColorRgba& c) {
    readNumber(node, "red", c.r);
    readNumber(node, "green", c.g);
    readNumber(node, "blue", c.b);
    readNumber(node, "alpha", c.a);
}

}  // namespace

BlendMode blendModeForFactors(int source, int destination) {
    for (const BlendRule& rule : kBlendRules)
        if (rule.source == source && rule.destination == destination) return rule.mode;
    return BlendMode::Normal;
}

ParticleSettings parsePex(std::string_view xml) {
    pugi::xml_document doc;
    // The size is passed along, so the view needs no terminating zero. pugixml parses a copy of
    // its own and leaves the caller's text unchanged.
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) fail(std::string("XML does not parse: ") + parsed.description());
    pugi::xml_node root = doc.child("particleEmitterConfig");
    if (!root) fail("no <particleEmitterConfig> root");

    ParticleSettings s;
    for (const ValueField& f : kValueFields)
        readNumber(root.child(f.element), "value", s.*f.member, f.degrees ? kRadiansPerDegree : 1);
    for (const PairField& f : kPairFields) {
        readNumber(root.child(f.element), "x", s.*f.x);
        readNumber(root.child(f.element), "y", s.*f.y);
    }
    for (const ColorField& f : kColorFields) readColor(root.child(f.element), s.*f.member);

    // Only 1 selects the radial emitter; other numbers, like a missing element, give gravity.
    s.emitterType = readInt(root, "emitterType", 0) == 1 ? EmitterType::Radial : EmitterType::Gravity;
    s.maxParticles = readInt(root, "maxParticles", s.maxParticles);
    // With both factors missing the pair is ordinary alpha blending, hence Normal. With one
    // missing, the file's factor is matched together with the other's fallback.
    s.blendMode = blendModeForFactors(readInt(root, "blendFuncSource", kSrcAlpha),
                                      readInt(root, "blendFuncDestination", kOneMinusSrcAlpha));

    if (s.maxParticles < 0 || s.maxParticles > kMaxParticlesLimit)
        fail("maxParticles must lie within 0 and " + std::to_string(kMaxParticlesLimit));
    // The lifespan divides maxParticles to give the emission rate, so zero cannot be allowed.
    if (!(s.lifespan > 0)) fail("particleLifeSpan must be positive");
    return s;
}

}  // namespace display
