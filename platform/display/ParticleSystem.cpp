/*
 * Particles are simulated in a dense array whose first count_ entries are alive, ordered from
 * oldest to newest. advanceTime() ages and moves the living, closes the gaps left by the dead,
 * then lets emit() append new ones at the end. render() rewrites one quad per living particle and
 * passes them to the painter as a single mesh. setMaxNumParticles() relies on that age order, and
 * emit() relies on the arrays holding at least max_ entries.
 */
#include "platform/display/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/display/Painter.h"

namespace display {
namespace {

constexpr std::uint_fast32_t kSeed = 0x5EED;
// Lifespans are divided by in emit(), so a variance that reaches zero or below must not get
// through.
constexpr double kShortestLife = 1e-3;

UniformRandom ownRandom() {
    return [engine = std::minstd_rand(kSeed)]() mutable {
        using E = std::minstd_rand;
        // Dividing by one more than the largest difference keeps the result below 1, as
        // UniformRandom promises.
        return static_cast<double>(engine() - E::min()) / (static_cast<double>(E::max() - E::min()) + 1.0);
    };
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
std::uint8_t byte(double channel) {
    // Clamped first because repeated additions in move() can carry a channel slightly past 0 or 1.
    return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255.0));
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings, TexturePtr texture, UniformRandom random)
    : settings_(settings),
      texture_(std::move(texture)),
      random_(random ? std::move(random) : ownRandom()),
      speed_(settings.speed),
      gravityX_(settings.gravityX),
      gravityY_(settings.gravityY) {
    setBlendMode(settings.blendMode);
    // Without a usable texture a particle is a square of side 1 around its centre.
    quad_ = {-0.5, -0.5, 1, 1};
    uv_ = {0, 0, 1, 1};
    if (texture_ && texture_->width() > 0) {
        // A trimmed picture keeps its place within its frame; the frame's centre is the particle's.
        const double w = texture_->width(), h = texture_->height();
        const Rectangle& region = texture_->regionInBase();
        const double ox = texture_->frame() ? -texture_->frame()->x : 0;
        const double oy = texture_->frame() ? -texture_->frame()->y : 0;
        // Both axes are divided by the width, because size means particle width: an untrimmed 64
        // by 32 picture gives x -0.5, y -0.25, width 1 and height 0.5.
        quad_ = {(ox - w / 2) / w, (oy - h / 2) / w, region.width / w, region.height / w};
        uv_ = texture_->uv();
    }
    setMaxNumParticles(settings.maxParticles);
}

void ParticleSystem::start(double seconds) {
    // Replaces the time left rather than adding to it. Infinity stays infinite when advanceTime()
    // subtracts from it.
    emitTimeLeft_ = seconds > 0 ? seconds : 0;
    emitClock_ = 0;
}

void ParticleSystem::stop() {
    emitTimeLeft_ = 0;
}

void ParticleSystem::setMaxNumParticles(int max) {
    max = std::clamp(max, 0, kMaxParticlesLimit);
    // Storage only grows; lowering the limit keeps the arrays for a later raise.
    if (max > static_cast<int>(particles_.size())) reserve(max);
    if (count_ > max) {
        // The newest particles move to the front: with 5 alive and a limit of 3, slots 2 to 4 land
        // in 0 to 2.
        std::move(particles_.begin() + (count_ - max), particles_.begin() + count_, particles_.begin());
        count_ = max;
    }
    max_ = max;
}

void ParticleSystem::reserve(int capacity) {
    const auto n = static_cast<std::size_t>(capacity);
    particles_.resize(n);
    vertices_.resize(n * 4);
    indices_.resize(n * 6);
    // Indices depend only on the slot, so they are written here once and not in each frame. Slot 2
    // owns vertices 8 to 11 and gets 8, 9, 10, 9, 11, 10.
    for (std::size_t i = 0; i < n; ++i) {
        const int first = static_cast<int>(i * 4);
        const int quad[6] = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
        std::copy(std::begin(quad), std::end(quad), indices_.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
}

double ParticleSystem::vary(double value, double variance) {
    // A draw of 0.75 with value 10 and variance 4 gives 12. Zero variance takes no draw, so
    // setting one shifts the random numbers that later fields receive.
    return variance == 0 ? value : value + variance * (random_() * 2 - 1);
}

void ParticleSystem::advanceTime(double seconds) {
    // Written this way round so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0)) return;
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifespan) continue;
        move(p, seconds);
        // Survivors slide down over the dead, which preserves their order.
        if (kept != i) particles_[static_cast<std::size_t>(kept)] = p;
        ++kept;
    }
    count_ = kept;

    if (!isEmitting()) return;
    // Uses the average lifespan, not the varied ones: 50 particles living 2 seconds make 25 births
    // a second.
    const double rate = max_ / settings_.lifespan;
    if (rate > 0) {
        // One particle every interval; while the system is full the turns go by unused.
        const double interval = 1.0 / rate;
        // Only the part of the step in which emission still runs counts.
        emitClock_ += std::min(seconds, emitTimeLeft_);
        if (emitClock_ > 0) {
            // Rounding up puts the first birth at the start of emission. With an interval of 0.04
            // and a clock of 0.1, 3 are born and the clock falls to -0.02, so the next waits until
            // it rises above 0.
            const double turns = std::ceil(emitClock_ / interval);
            // Compared as doubles, so a huge turn count after a long step is not converted to int.
            const int births = turns < max_ - count_ ? static_cast<int>(turns) : max_ - count_;
            for (int i = 0; i < births; ++i) emit();
            // Unused turns are paid off too; otherwise a full system would release a burst once
            // slots came free.
            emitClock_ -= turns * interval;
        }
    }
    emitTimeLeft_ = std::max(0.0, emitTimeLeft_ - seconds);
}

// Needs count_ below max_, which advanceTime() ensures. The order of the vary() calls decides
// which random number each field gets, so reordering them changes the look of a repeatable run.
void ParticleSystem::emit() {
    const ParticleSettings& s = settings_;
    Particle& p = particles_[static_cast<std::size_t>(count_++)];
    p.age = 0;
    // Set before the deltas, which divide by it.
    p.lifespan = std::max(kShortestLife, vary(s.lifespan, s.lifespanVariance));
    // The emitter point itself, not the scattered position, is what move() measures radial and
    // tangential directions from.
    p.originX = emitterX_;
    p.originY = emitterY_;
    p.x = vary(emitterX_, s.emitterXVariance);
    p.y = vary(emitterY_, s.emitterYVariance);
    const double angle = vary(s.emitAngle, s.emitAngleVariance);
    const double speed = vary(speed_, s.speedVariance);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.radialAcceleration = vary(s.radialAcceleration, s.radialAccelerationVariance);
    p.tangentialAcceleration = vary(s.tangentialAcceleration, s.tangentialAccelerationVariance);

    p.radius = vary(s.maxRadius, s.maxRadiusVariance);
    // A change per second: from radius 100 to 0 over 2 seconds is -50.
    p.radiusDelta = (vary(s.minRadius, s.minRadiusVariance) - p.radius) / p.lifespan;
    p.angle = angle;
    p.angleDelta = vary(s.rotatePerSecond, s.rotatePerSecondVariance);
    // A radial emitter replaces the scattered position with one on the circle, so the emitter
    // variances do not show.
    if (s.emitterType == EmitterType::Radial) {
        p.x = p.originX + std::cos(angle) * p.radius;
        p.y = p.originY + std::sin(angle) * p.radius;
    }

    p.size = std::max(0.0, vary(s.startSize, s.startSizeVariance));
    p.sizeDelta = (std::max(0.0, vary(s.endSize, s.endSizeVariance)) - p.size) / p.lifespan;
    p.rotation = vary(s.startRotation, s.startRotationVariance);
    p.rotationDelta = (vary(s.endRotation, s.endRotationVariance) - p.rotation) / p.lifespan;

    double ColorRgba::*channels[] = {&ColorRgba::r, &ColorRgba::g, &ColorRgba::b, &ColorRgba::a};
    for (double ColorRgba::*c : channels) {
        p.color.*c = clamp01(vary(s.startColor.*c, s.startColorVariance.*c));
        // Both ends are clamped before the difference is taken, so the channel changes evenly
        // within 0 to 1 over the whole life.
        p.colorDelta.*c = (clamp01(vary(s.endColor.*c, s.endColorVariance.*c)) - p.color.*c) / p.lifespan;
    }
}

void ParticleSystem::move(Particle& p, double dt) const {
    if (settings_.emitterType == EmitterType::Radial) {
        p.angle += p.angleDelta * dt;
        p.radius += p.radiusDelta * dt;
        p.x = p.originX + std::cos(p.angle) * p.radius;
        p.y = p.originY + std::sin(p.angle) * p.radius;
    } else {
        // Radial pushes away from the birth point, tangential turns clockwise around it.
        const double dx = p.x - p.originX, dy = p.y - p.originY;
        const double d = std::hypot(dx, dy);
        // At the birth point itself there is no direction; zeros avoid a division by zero and
        // leave only gravity.
        const double rx = d > 0 ? dx / d : 0, ry = d > 0 ? dy / d : 0;
        // The tangential direction is (-ry, rx): a particle to the right of its birth point is
        // pushed down, which is clockwise with y growing downwards.
        const double ax = gravityX_ + rx * p.radialAcceleration - ry * p.tangentialAcceleration;
        const double ay = gravityY_ + ry * p.radialAcceleration + rx * p.tangentialAcceleration;
        p.vx += ax * dt;
        p.vy += ay * dt;
        // Uses the velocity just updated: from rest, an acceleration of 10 over 0.1 seconds gives
        // speed 1 and a shift of 0.1.
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    p.size += p.sizeDelta * dt;
    p.rotation += p.rotationDelta * dt;
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
}

void ParticleSystem::writeQuad(const Particle& p, Vertex* out) const {
    const double size = std::max(0.0, p.size);
    // Size is folded into the sine and cosine, so the corner formulas below scale and turn at
    // once.
    const double c = std::cos(p.rotation) * size, s = std::sin(p.rotation) * size;
    const double xs[4] = {quad_.x, quad_.right(), quad_.x, quad_.right()};
    const double ys[4] = {quad_.y, quad_.y, quad_.bottom(), quad_.bottom()};
    const float us[4] = {static_cast<float>(uv_.x), static_cast<float>(uv_.right()),
                         static_cast<float>(uv_.x), static_cast<float>(uv_.right())};
    const float vs[4] = {static_cast<float>(uv_.y), static_cast<float>(uv_.y),
                         static_cast<float>(uv_.bottom()), static_cast<float>(uv_.bottom())};
    const std::uint8_t r = byte(p.color.r), g = byte(p.color.g), b = byte(p.color.b), a = byte(p.color.a);
    for (int i = 0; i < 4; ++i) {
        out[i] = {static_cast<float>(p.x + xs[i] * c - ys[i] * s),
                  static_cast<float>(p.y + xs[i] * s + ys[i] * c),
                  r,
                  g,
                  b,
                  a,
                  us[i],
                  vs[i]};
    }
}

Rectangle ParticleSystem::getBounds(const DisplayObject* targetSpace) const {
    // With no particles the bounds are a point at the emitter, not an inverted box from the
    // infinities below.
    Rectangle local{emitterX_, emitterY_, 0, 0};
    if (count_ > 0) {
        // Every corner of a turning particle stays within this reach of its centre.
        double k = 0;
        // For the plain square this is about 0.707, so a particle of size 10 reaches about 7.07
        // from its centre however it is turned.
        for (double x : {quad_.x, quad_.right()})
            for (double y : {quad_.y, quad_.bottom()}) k = std::max(k, std::hypot(x, y));
        double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
        for (int i = 0; i < count_; ++i) {
            const Particle& p = particles_[static_cast<std::size_t>(i)];
            const double e = std::max(0.0, p.size) * k;
            l = std::min(l, p.x - e), t = std::min(t, p.y - e), r = std::max(r, p.x + e),
            b = std::max(b, p.y + e);
        }
        local = {l, t, r - l, b - t};
    }
    return getTransformationMatrix(targetSpace).transformBounds(local);
}

void ParticleSystem::render(Painter& painter) {
    if (count_ == 0) return;
    for (int i = 0; i < count_; ++i)
        writeQuad(particles_[static_cast<std::size_t>(i)], &vertices_[static_cast<std::size_t>(i) * 4]);
    static const std::shared_ptr<TextureBase> kNone;
    // The counts cover only the living, whose quads fill the front of both arrays. A large system
    // can exceed the painter's batch limit, which then takes the mesh whole.
    painter.drawTriangles(vertices_.data(), count_ * 4, indices_.data(), count_ * 6,
                          texture_ ? texture_->base() : kNone);
}

}  // namespace display
