/*
 * Generates voice material one sample at a time and filters it. Noise draws from its own generator
 * and shapes the draw with the memory in b_, while waveSample keeps no state and relies on the
 * phase it is given. FilterState carries its memory from one call to the next, so samples must
 * arrive in order and separate signals need separate instances.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace sfx {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Noise::next(double density, double rate) {
    double w = rng_.signedUniform();
    switch (colour_) {
        case Wave::Pink: {
            // Paul Kellet's economy filter bank.
            b_[0] = 0.99886 * b_[0] + w * 0.0555179;
            b_[1] = 0.99332 * b_[1] + w * 0.0750759;
            b_[2] = 0.96900 * b_[2] + w * 0.1538520;
            b_[3] = 0.86650 * b_[3] + w * 0.3104856;
            b_[4] = 0.55000 * b_[4] + w * 0.5329522;
            b_[5] = -0.7616 * b_[5] - w * 0.0168980;
            double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362;
            // Stored after the sum, so this term reaches the output one sample late.
            b_[6] = w * 0.115926;
            return pink * 0.16;
        }
        case Wave::Brown:
            // Leaky integration: dividing by 1.02 keeps b_[0] within -1 to 1, where a plain
            // running sum would wander off.
            b_[0] = (b_[0] + 0.02 * w) / 1.02;
            return b_[0] * 3.5;
        case Wave::Dust: {
            // At density 100 and rate 44100 the chance is about 0.0023 per sample, which averages
            // 100 impulses a second.
            double chance = density / rate;
            return rng_.uniform() < chance ? w : 0.0;
        }
        default:
            return w * 0.6;
    }
}

namespace {

// Correction for an upward jump of 2 at phase 0, nonzero only within one step of it. At t = 0 it
// returns -1, which lifts the saw from -1 to 0, the middle of its jump.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Integrated PolyBLEP: smooths the corners of the triangle the way PolyBLEP smooths jumps.
double polyBlamp(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t = t / dt - 1.0;
        return -t * t * t / 3.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt + 1.0;
        return t * t * t / 3.0;
    }
    return 0.0;
}

}  // namespace

double waveSample(Wave wave, double t, double dt, double width) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * t);
        case Wave::Saw:
            return 2.0 * t - 1.0 - polyBlep(t, dt);
        case Wave::Square: {
            double v = t < width ? 1.0 : -1.0;
            // Phase counted from the falling edge and wrapped into [0, 1): with width 0.25, t =
            // 0.3 gives 0.05 and t = 0.1 gives 0.85.
            double fall = t - width + (t < width ? 1.0 : 0.0);
            v += polyBlep(t, dt) - polyBlep(fall, dt);
            return v - (2.0 * width - 1.0);  // no offset whatever the duty cycle
        }
        case Wave::Triangle: {
            // Phase counted from the upper corner at t = 0.5. The slope changes by 8 at either
            // corner (between -4 and 4), hence the factor below.
            double half = t + 0.5 - (t < 0.5 ? 0.0 : 1.0);
            return 1.0 - 4.0 * std::abs(t - 0.5) + 8.0 * dt * (polyBlamp(t, dt) - polyBlamp(half, dt));
        }
        default:
            return 0.0;
    }
}

double FilterState::process(FilterType type, double x, double cutoff, double q, double rate) {
    // The upper bound keeps the tangent below its pole at half the sample rate.
    cutoff = std::clamp(cutoff, 10.0, 0.45 * rate);
    if (type == FilterType::OnePoleLowpass || type == FilterType::OnePoleHighpass) {
        double a = 1.0 - std::exp(-kTwoPi * cutoff / rate);
        onePole_ += a * (x - onePole_);
        return type == FilterType::OnePoleLowpass ? onePole_ : x - onePole_;
    }
    double g = std::tan(M_PI * cutoff / rate);
    double k = 1.0 / q;
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both integrator states advance only after v1 and v2 have been computed from the old ones.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (type) {
        case FilterType::Highpass:
            return x - k * v1 - v2;
        case FilterType::Bandpass:
            return v1 * k;  // unity gain at the centre
        default:
            return v2;
    }
}

}  // namespace sfx
