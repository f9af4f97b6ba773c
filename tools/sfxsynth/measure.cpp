/*
 * Measures finished audio without changing it. Levels are computed as mean power and converted to
 * decibels at the end; loudness first weights the signal with two biquads and then takes the
 * loudest short window. The edge and seam checks look at raw samples near the ends, and the
 * spectral centroid averages over windowed FFT frames. The class table supplies both the target
 * lookup and the list of class names, so a new entry reaches both.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "dsp.h"

namespace sfx {
namespace {

struct ClassTarget {
    const char* name;
    double db;
};

// ui: button clicks; state: the long attack and defence states; bed: the loops under everything.
constexpr ClassTarget kClasses[] = {{"ui", -20.0},     {"state", -19.0},  {"bed", -20.0},
                                    {"pickup", -16.0}, {"effect", -16.0}, {"impact", -14.0}};

double toDb(double power) {
    // The floor avoids the logarithm of zero: silence reads -200 dB.
    return 10.0 * std::log10(std::max(power, 1e-20));
}

// RBJ cookbook biquad, direct form I.
struct Biquad {
    // The filter builders fill the five coefficients by position, in this order and already
    // divided by a0; the history after them starts at zero. Each channel needs its own instance.
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // Older values shift first; storing x or y earlier would lose the previous sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

Biquad highShelf(double f, double gainDb, double rate) {
    double A = std::pow(10.0, gainDb / 40.0), w = kTwoPi * f / rate, cw = std::cos(w);
    double alpha = std::sin(w) / 2.0 * std::sqrt(2.0), sa = 2.0 * std::sqrt(A) * alpha;
    double a0 = (A + 1) - (A - 1) * cw + sa;
    return {A * ((A + 1) + (A - 1) * cw + sa) / a0, -2 * A * ((A - 1) + (A + 1) * cw) / a0,
            A * ((A + 1) + (A - 1) * cw - sa) / a0, 2 * ((A - 1) - (A + 1) * cw) / a0,
            ((A + 1) - (A - 1) * cw - sa) / a0};
}

Biquad highPass(double f, double q, double rate) {
    double w = kTwoPi * f / rate, cw = std::cos(w), alpha = std::sin(w) / (2.0 * q), a0 = 1 + alpha;
    return {(1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0, -2 * cw / a0, (1 - alpha) / a0};
}

// In-place radix-2 forward transform without scaling. The length must be a power of two, since the
// passes double from 2 up to n.
void fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        // Adds one to j as a bit-reversed counter: for n = 8, j runs 4, 2, 6, 1 and so on.
        // Swapping only when i < j keeps a pair from being swapped back.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -kTwoPi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                auto u = x[i + k], v = x[i + k + len / 2] * w;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

// Names must match exactly; an unknown class gives no value rather than a default.
std::optional<double> classTargetDb(const std::string& soundClass) {
    for (const auto& c : kClasses)
        if (soundClass == c.name) return c.db;
    return std::nullopt;
}

const std::vector<std::string>& soundClasses() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& c : kClasses) v.emplace_back(c.name);
        return v;
    }();
    return names;
}

double peak(const Audio& a) {
    double p = 0.0;
    for (const auto& ch : a.channels)
        for (float s : ch) p = std::max(p, double(std::abs(s)));
    return p;
}

double rmsDb(const Audio& a) {
    double sum = 0.0;
    for (const auto& ch : a.channels)
        for (float s : ch) sum += double(s) * s;
    // The divisor is at least 1, so empty audio reads as silence instead of dividing 0 by 0.
    return toDb(sum / double(std::max<std::size_t>(1, a.frames() * a.channels.size())));
}

// Channel powers are added, not averaged, so the same signal on two channels reads 3 dB above one.
double loudnessDb(const Audio& a) {
    const std::size_t n = a.frames();
    std::vector<double> energy(n + 1, 0.0);  // running sum of the weighted power over channels
    for (const auto& ch : a.channels) {
        Biquad shelf = highShelf(1681.0, 4.0, a.rate), rumble = highPass(38.0, 0.5, a.rate);
        for (std::size_t i = 0; i < n; ++i) {
            double y = rumble.process(shelf.process(ch[i]));
            energy[i + 1] += y * y;
        }
    }
    // After this, energy[b] - energy[a] is the power summed over frames a to b - 1, so each window
    // costs one subtraction.
    for (std::size_t i = 0; i < n; ++i) energy[i + 1] += energy[i];
    const auto window = std::size_t(0.2 * a.rate), hop = std::size_t(0.01 * a.rate);
    // A sound shorter than 0.2 s is still divided by the full window: a steady 50 ms tone reads
    // about 6 dB below the same tone held for 200 ms.
    double loudest = n < window ? energy[n] / double(window) : 0.0;
    for (std::size_t end = window; end <= n; end += hop)
        loudest = std::max(loudest, (energy[end] - energy[end - window]) / double(window));
    return toDb(loudest);
}

double edgeAmplitude(const Audio& a, bool atEnd, std::size_t count) {
    double m = 0.0;
    const std::size_t n = a.frames();
    for (const auto& ch : a.channels)
        for (std::size_t i = 0; i < std::min(count, n); ++i)
            m = std::max(m, double(std::abs(ch[atEnd ? n - 1 - i : i])));
    return m;
}

// Compares the jump from the last sample to the first with the usual steps near both ends. A
// result around 1 or less means the seam moves no more than the signal does there anyway.
double seamRatio(const Audio& a) {
    const std::size_t n = a.frames(), reach = std::min<std::size_t>(1024, n / 2);
    double worst = 0.0;
    for (const auto& ch : a.channels) {
        std::vector<double> steps;
        for (std::size_t i = 1; i <= reach; ++i) {
            steps.push_back(std::abs(ch[i] - ch[i - 1]));
            steps.push_back(std::abs(ch[n - i] - ch[n - i - 1]));
        }
        // The 95th percentile ignores a few outlying steps: of 2048 steps it picks sorted index
        // 1945. The 1e-6 floor below avoids dividing by zero in silence.
        auto at = steps.begin() + std::ptrdiff_t(steps.size() * 95 / 100);
        std::nth_element(steps.begin(), at, steps.end());
        double seam = std::abs(ch[0] - ch[n - 1]);
        worst = std::max(worst, seam / std::max(*at, 1e-6));
    }
    return worst;
}

// Power-weighted mean frequency over half-overlapping Hann frames of the summed channels. Fewer
// than 2048 frames, or silence, gives 0; a trailing part that fills no frame is ignored.
double spectralCentroid(const Audio& a) {
    const std::size_t size = 2048, n = a.frames();
    double weighted = 0.0, total = 0.0;
    std::vector<std::complex<double>> frame(size);
    for (std::size_t from = 0; from + size <= n; from += size / 2) {
        for (std::size_t i = 0; i < size; ++i) {
            double s = 0.0;
            for (const auto& ch : a.channels) s += ch[from + i];
            frame[i] = s * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(size)));
        }
        fft(frame);
        // Bin 0 is left out so that an offset does not count. Bin k stands for k * rate / 2048, so
        // bin 100 at 44.1 kHz is about 2153 Hz.
        for (std::size_t k = 1; k < size / 2; ++k) {
            double power = std::norm(frame[k]);
            weighted += power * double(k) * a.rate / double(size);
            total += power;
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace sfx
