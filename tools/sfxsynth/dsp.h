// Building blocks of a voice: a seeded random source, noise colours, band-limited waves, filters.
#pragma once

#include <cstdint>

#include "recipe.h"

namespace sfx {

constexpr double kTwoPi = 6.283185307179586;

// SplitMix64: small, fast and the same on every machine, so a recipe always gives the same bytes.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next();
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double signedUniform() { return uniform() * 2.0 - 1.0; }                        // [-1, 1)

  private:
    std::uint64_t state_;
};

// White, pink (-3 dB/octave), brown (-6 dB/octave) and dust (sparse random impulses), all at
// roughly the same level.
class Noise {
  public:
    Noise(Wave colour, std::uint64_t seed) : colour_(colour), rng_(seed) {}
    // `density` is the impulses per second of dust; the other colours ignore it.
    double next(double density, double rate);

  private:
    Wave colour_;
    Rng rng_;
    double b_[7] = {};
};

// One period of a periodic wave at phase t in [0, 1). dt is the phase step per sample, used to
// smooth the jumps of square and saw (PolyBLEP) so that high notes do not alias.
double waveSample(Wave wave, double t, double dt, double width);

// Topology-preserving state-variable filter (stable under fast cutoff sweeps), plus one-pole modes.
class FilterState {
  public:
    double process(FilterType type, double x, double cutoff, double q, double rate);

  private:
    double ic1_ = 0.0, ic2_ = 0.0, onePole_ = 0.0;
};

}  // namespace sfx
