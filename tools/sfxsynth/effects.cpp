/*
 * Processes a whole mix in place, channel by channel. The echo, reverb, DC filter and limiter
 * start from cleared state on each call, so a sound has to be passed whole rather than in blocks.
 * For loops, processCircular runs such a step over two copies, letting the first turn fill the
 * delay lines and filters before the second is kept. Frame counts stay the same throughout, so a
 * tail running past the end is cut unless it is wrapped that way.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "dsp.h"

namespace sfx {

void applyEcho(Audio& a, const Echo& echo) {
    if (echo.mix <= 0.0) return;
    auto delay = std::size_t(std::lround(echo.delay * a.rate));
    for (auto& ch : a.channels) {
        std::vector<double> line(delay, 0.0);  // the echo circulating, damped a little each time
        double damped = 0.0;
        for (std::size_t i = 0; i < ch.size(); ++i) {
            double& slot = line[i % delay];
            double out = slot;
            // One-pole lowpass in the feedback path only, so the first repeat is undamped and
            // later ones grow duller. A damp of 0 passes the signal unchanged.
            damped += (1.0 - echo.damp) * (out - damped);
            // Takes the dry sample, before the mix is added to it below. With damp 0 and feedback
            // and mix both 0.5, an impulse of 1 returns as 0.5, then 0.25.
            slot = ch[i] + echo.feedback * damped;
            ch[i] = float(ch[i] + echo.mix * out);
        }
    }
}

namespace {

// Freeverb's tunings at 44.1 kHz; the right channel's are a little longer for width.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpasses[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

// One channel's reverb: parallel combs build the decaying tail, then allpasses in series thicken
// it. Each delay line has its own length and position, kept between samples.
struct ReverbChannel {
    std::vector<std::vector<double>> combs, allpasses;
    std::vector<double> combFilter;
    std::vector<std::size_t> combPos, allpassPos;

    ReverbChannel(double scale, int spread) {
        // The added 1 keeps a line from being empty at very low rates. At 48 kHz the 1116 tuning
        // becomes 1214 + 1 samples.
        for (int n : kCombs) combs.emplace_back(std::size_t((n + spread) * scale) + 1, 0.0);
        for (int n : kAllpasses) allpasses.emplace_back(std::size_t((n + spread) * scale) + 1, 0.0);
        combFilter.assign(combs.size(), 0.0);
        combPos.assign(combs.size(), 0);
        allpassPos.assign(allpasses.size(), 0);
    }

    double process(double in, double feedback, double damp) {
        double out = 0.0;
        for (std::size_t c = 0; c < combs.size(); ++c) {
            double& slot = combs[c][combPos[c]];
            double y = slot;
            combFilter[c] = y * (1.0 - damp) + combFilter[c] * damp;
            slot = in + combFilter[c] * feedback;
            combPos[c] = (combPos[c] + 1) % combs[c].size();
            out += y;
        }
        for (std::size_t p = 0; p < allpasses.size(); ++p) {
            double& slot = allpasses[p][allpassPos[p]];
            double buffered = slot;
            slot = out + buffered * 0.5;
            out = buffered - out;
            allpassPos[p] = (allpassPos[p] + 1) % allpasses[p].size();
        }
        return out;
    }
};

}  // namespace

void applyReverb(Audio& a, const Reverb& reverb) {
    if (reverb.mix <= 0.0) return;
    double scaleToRate = a.rate / 44100.0;
    // Sizes from 0 to 1 map to 0.70 to 0.98; staying below 1 is what makes the tail die away.
    double feedback = 0.7 + 0.28 * reverb.size;
    double damp = 0.4 * reverb.damp;
    std::vector<ReverbChannel> rooms;
    for (std::size_t c = 0; c < a.channels.size(); ++c)
        rooms.emplace_back(scaleToRate, int(c) * kStereoSpread);
    for (std::size_t i = 0; i < a.frames(); ++i) {
        // All rooms hear the same mono sum, taken before any channel of this frame is overwritten;
        // only their different delay lengths make the channels differ.
        double in = 0.0;
        for (const auto& ch : a.channels) in += ch[i];
        in *= 0.015 / double(a.channels.size());
        for (std::size_t c = 0; c < a.channels.size(); ++c) {
            double wet = rooms[c].process(in, feedback, damp);
            a.channels[c][i] = float(a.channels[c][i] * (1.0 - reverb.mix) + wet * reverb.mix * 3.0);
        }
    }
}

// One-pole high-pass at about 12 Hz: the difference s - x1 cancels a constant, and r (0.9983 at
// 44.1 kHz) keeps the audible range nearly untouched.
void removeDc(Audio& a) {
    double r = 1.0 - kTwoPi * 12.0 / a.rate;
    for (auto& ch : a.channels) {
        double x1 = 0.0, y1 = 0.0;
        for (float& s : ch) {
            double y = s - x1 + r * y1;
            x1 = s;
            y1 = y;
            s = float(y);
        }
    }
}

// Works in three passes: the gain each frame needs, the lowest need ahead with slow recovery, then
// a running mean. Channels share one gain, so the stereo balance holds. With a ceiling of 0.9, a
// sample of 1.2 needs 0.75.
void limitPeaks(Audio& a, double ceiling) {
    const std::size_t n = a.frames();
    const auto ahead = std::size_t(0.002 * a.rate) + 1;
    const double recover = 1.0 - std::exp(-1.0 / (0.06 * a.rate));
    std::vector<double> need(n, 1.0);
    for (const auto& ch : a.channels)
        for (std::size_t i = 0; i < n; ++i)
            if (std::abs(ch[i]) > ceiling) need[i] = std::min(need[i], ceiling / std::abs(ch[i]));
    // Lowest need over the next `ahead` frames (a sliding minimum), recovering slowly after it.
    std::vector<double> gain(n);
    // Frame indices whose needs rise from front to back, so the front is the minimum and each
    // frame enters and leaves once.
    std::deque<std::size_t> window;
    double held = 1.0;
    // The extra turns finish the last `ahead` gains. Frame n - 1 is never dropped, so the window
    // has a front even then.
    for (std::size_t i = 0; i < n + ahead; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < ahead) continue;
        std::size_t at = i - ahead;
        while (window.front() < at) window.pop_front();
        // Falls at once to a lower need, but climbs back only by a fraction of the remaining
        // distance to 1 per frame.
        held = std::min(need[window.front()], held + (1.0 - held) * recover);
        gain[at] = held;
    }
    // Averaging over the look-ahead smooths the fall; every value averaged at a peak is below its need.
    double sum = 0.0;
    std::vector<double> smooth(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Frames before the start count as gain 1. With ahead = 89, a peak at frame 1000 lowers
        // the gain from frame 911, so the mean over 912 to 1000 contains only lowered values.
        sum += gain[i] - (i >= ahead ? gain[i - ahead] : 1.0);
        smooth[i] = (sum + double(ahead)) / double(ahead);
    }
    for (auto& ch : a.channels)
        for (std::size_t i = 0; i < n; ++i) ch[i] = float(ch[i] * std::min(smooth[i], 1.0));
}

void scale(Audio& a, double gain) {
    for (auto& ch : a.channels)
        for (float& s : ch) s = float(s * gain);
}

void fadeEdges(Audio& a, double fadeIn, double fadeOut) {
    const std::size_t n = a.frames();
    // At least one sample is faded unless the sound is empty, so a fade time of 0 still zeroes the
    // edge sample. In a short sound the two fades may overlap and multiply.
    auto in = std::min(n, std::size_t(fadeIn * a.rate) + 1);
    auto out = std::min(n, std::size_t(fadeOut * a.rate) + 1);
    for (auto& ch : a.channels) {
        for (std::size_t i = 0; i < in; ++i)
            ch[i] = float(ch[i] * (0.5 - 0.5 * std::cos(M_PI * double(i) / double(in))));
        for (std::size_t i = 0; i < out; ++i)
            ch[n - 1 - i] = float(ch[n - 1 - i] * (0.5 - 0.5 * std::cos(M_PI * double(i) / double(out))));
    }
}

// The callback must keep the channel count and the length, because exactly the second half is
// copied back over the n original frames.
void processCircular(Audio& a, const std::function<void(Audio&)>& process) {
    const std::size_t n = a.frames();
    Audio twice{a.rate, {}};
    for (const auto& ch : a.channels) {
        std::vector<float> both(ch);
        both.insert(both.end(), ch.begin(), ch.end());
        twice.channels.push_back(std::move(both));
    }
    process(twice);
    for (std::size_t c = 0; c < a.channels.size(); ++c)
        std::copy(twice.channels[c].begin() + std::ptrdiff_t(n), twice.channels[c].end(),
                  a.channels[c].begin());
}

void rotateToQuietPoint(Audio& a) {
    const std::size_t n = a.frames();
    std::size_t best = 0;
    double bestLevel = 1e9;
    for (std::size_t i = 0; i < n; ++i) {
        // A frame counts as loud as its loudest channel: 0.3 and 0.0 lose to 0.1 and 0.1. Ties
        // keep the earliest frame.
        double level = 0.0;
        for (const auto& ch : a.channels) level = std::max(level, double(std::abs(ch[i])));
        if (level < bestLevel) bestLevel = level, best = i;
    }
    for (auto& ch : a.channels) std::rotate(ch.begin(), ch.begin() + std::ptrdiff_t(best), ch.end());
}

}  // namespace sfx
