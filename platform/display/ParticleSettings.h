#pragma once
// What a particle system emits, as read from the particle-designer XML (.pex): a root
// <particleEmitterConfig> whose elements carry their numbers in `value`, `x`/`y` or
// `red`/`green`/`blue`/`alpha` attributes. Missing elements keep the defaults below. Where the
// emitter stands and how long it emits are the program's to say: <sourcePosition>, <duration> and
// <texture> are not read.
//
// Coordinates are the stage's: y grows downwards, and angles, given in degrees in the file and
// kept here in radians, turn clockwise on the screen (90° points down). Sizes are particle widths
// in stage units; times are seconds; speeds units per second; accelerations units per second².
#include <string_view>

#include "platform/display/BlendMode.h"

namespace display {

enum class EmitterType { Gravity = 0, Radial = 1 };

// Channels from 0 to 1.
struct ColorRgba {
    double r = 1, g = 1, b = 1, a = 1;
};

struct ParticleSettings {
    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 50;
    double lifespan = 1, lifespanVariance = 0;
    // Where particles are born around the emitter point.
    double emitterXVariance = 0, emitterYVariance = 0;
    double emitAngle = 0, emitAngleVariance = 0;
    double startSize = 16, startSizeVariance = 0, endSize = 16, endSizeVariance = 0;
    double startRotation = 0, startRotationVariance = 0, endRotation = 0, endRotationVariance = 0;
    ColorRgba startColor, startColorVariance{0, 0, 0, 0};
    ColorRgba endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};

    // Gravity emitter: particles fly off at a speed and accelerate.
    double speed = 100, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    // Positive turns clockwise on the screen around the particle's birth point.
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial emitter: particles circle their birth point, from maxRadius in to minRadius.
    double maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;

    BlendMode blendMode = BlendMode::Normal;
};

// The most particles one system may hold; more is a broken file, not a look.
constexpr int kMaxParticlesLimit = 10000;

// Throws std::runtime_error when the XML does not parse, has no <particleEmitterConfig>, holds a
// number that is not finite, a particle count outside 0…kMaxParticlesLimit or a lifespan that is
// not positive.
ParticleSettings parsePex(std::string_view xml);

// The display layer's mode for the pair of GL blend factors the format stores (ONE = 1,
// SRC_ALPHA = 0x302, ...): additive, multiplying, opaque or, for any other pair, normal.
BlendMode blendModeForFactors(int source, int destination);

}  // namespace display
