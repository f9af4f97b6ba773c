#pragma once
// A particle emitter on a clock: it emits maxNumParticles / lifespan particles a second while it
// runs and draws all of them in one batch. Particles live in the system's own space: moving the
// emitter point leaves a trail, moving the system moves every particle. Particles never take
// touches, so a trail never steals a tap from what it passes over.
#include <functional>
#include <limits>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleSettings.h"
#include "platform/display/RenderBackend.h"
#include "platform/display/Texture.h"

namespace display {

// Uniform draws in [0, 1). Every variance is one draw.
using UniformRandom = std::function<double()>;

class ParticleSystem : public DisplayObject, public Animatable {
  public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // `random` null: a source of the system's own with a fixed seed, so runs repeat exactly.
    ParticleSystem(const ParticleSettings& settings, TexturePtr texture, UniformRandom random = nullptr);

    // Emits for `seconds` of the clock's time (not positive: not at all), then stops by itself.
    void start(double seconds = kForever);
    // Stops emitting; the living particles live their lives out.
    void stop();
    bool isEmitting() const { return emitTimeLeft_ > 0; }

    int numParticles() const { return count_; }
    int maxNumParticles() const { return max_; }
    // Lowering it below the living count drops the oldest at once. Raising it past what was ever
    // held allocates; nothing else does after construction.
    void setMaxNumParticles(int max);

    // Start speed of new particles (units per second).
    double speed() const { return speed_; }
    void setSpeed(double v) { speed_ = v; }
    // Acceleration of every living particle (units per second²), gravity emitters only.
    double gravityX() const { return gravityX_; }
    double gravityY() const { return gravityY_; }
    void setGravityX(double v) { gravityX_ = v; }
    void setGravityY(double v) { gravityY_ = v; }
    // Where new particles are born, in the system's space.
    double emitterX() const { return emitterX_; }
    double emitterY() const { return emitterY_; }
    void setEmitterX(double v) { emitterX_ = v; }
    void setEmitterY(double v) { emitterY_ = v; }

    const ParticleSettings& settings() const { return settings_; }
    const TexturePtr& texture() const { return texture_; }

    void advanceTime(double seconds) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Painter& painter) override;

  private:
    struct Particle {
        double x, y, vx, vy;
        double originX, originY;  // the emitter point at birth
        double radialAcceleration, tangentialAcceleration;
        double radius, radiusDelta, angle, angleDelta;  // radial emitters
        double size, sizeDelta, rotation, rotationDelta;
        ColorRgba color, colorDelta;
        double age, lifespan;
    };

    double vary(double value, double variance);
    void reserve(int capacity);
    void emit();
    void move(Particle& p, double seconds) const;
    void writeQuad(const Particle& p, Vertex* out) const;

    ParticleSettings settings_;
    TexturePtr texture_;
    UniformRandom random_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    Rectangle quad_;  // a particle of size 1 around its centre, before its scale
    Rectangle uv_;
    int count_ = 0, max_ = 0;
    double emitTimeLeft_ = 0, emitClock_ = 0;
    double speed_, gravityX_, gravityY_, emitterX_ = 0, emitterY_ = 0;
};

}  // namespace display
