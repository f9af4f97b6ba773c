/*
 * Renders a recipe to samples. For each trigger of a layer a VoiceRenderer adds one voice to that
 * layer's buffer; the layer buffers are summed, and echo, reverb and DC removal then run on the
 * mix before its loudness is set. One-shots are limited and faded at the edges. Loops first have
 * their layers snapped to whole cycles, are rendered longer than one turn and have the excess
 * folded into the start. Random values come from generators seeded from the layer's seed.
 */
#include "render.h"

#include <cmath>

#include "dsp.h"
#include "effects.h"

namespace sfx {
namespace {

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}
// Brings a phase in cycles into the range 0 to 1, negative ones too: -0.25 becomes 0.75. Vibrato
// and FM offsets can be negative.
double wrap(double phase) {
    return phase - std::floor(phase);
}

// The nearest rate with a whole number of cycles in `turn` seconds, and at least one. Over 0.5 s,
// 440.3 Hz is 220.15 cycles and becomes 440 Hz; over 2 s, 0.2 Hz would round to no cycle and
// becomes 0.5 Hz.
double snapRate(double hz, double turn) {
    return std::max(1.0, std::round(hz * turn)) / turn;
}

// One start of a layer: where it lands and how it is changed.
struct Voice {
    std::size_t offset = 0;
    // Both are plain factors, already converted from semitones and dB.
    double transpose = 1.0, gain = 1.0;
    std::uint64_t seed = 0;
};

// Running state of one voice on one channel, made afresh by each render call. Phases are in
// cycles, not radians.
struct Oscillator {
    std::vector<double> phases;
    double fm = 0.0, vibrato = 0.0, tremolo = 0.0;
    std::vector<double> filterLfo;
    FilterState filters[4];
};

// Keeps a reference to the layer, which must outlive it. The changing state lives in render, so
// one object can render both channels.
class VoiceRenderer {
  public:
    VoiceRenderer(const Layer& l, int rate, double length) : l_(l), rate_(rate), length_(length) {
        env_ = l.env.resolve(length);
    }

    // Adds the voice into `out` (one channel), seeded for that channel.
    void render(const Voice& v, std::vector<float>& out, double channelGain,
                std::uint64_t channelSeed) const {
        Noise noise(l_.wave, v.seed * 7919u + channelSeed);
        Rng phaseRng(v.seed + channelSeed * 104729u);
        Oscillator osc;
        // Channel seed 0 starts every partial at the layer's phase. Any other seed draws a random
        // phase per partial, which sets the second channel of a spread layer apart.
        for (std::size_t k = 0; k < l_.partials.size(); ++k)
            osc.phases.push_back(channelSeed ? phaseRng.uniform() : l_.phase);
        osc.filterLfo.assign(l_.filters.size(), channelSeed ? 0.25 : 0.0);
        // Cuts the voice at the end of the buffer. The inner min keeps the unsigned subtraction
        // from wrapping: in 44100 frames, an offset of 44000 leaves 100 and one of 50000 leaves 0.
        const auto count =
            std::min(std::size_t(length_ * rate_), out.size() - std::min(out.size(), v.offset));
        for (std::size_t i = 0; i < count; ++i) {
            double t = double(i) / rate_;
            double f = l_.pitch.at(t) * v.transpose;
            // Noise bypasses periodic, so partials, vibrato and FM have no effect on it.
            double s = isNoise(l_.wave) ? noise.next(f, rate_) : periodic(osc, f, t);
            s = filter(osc, s, t);
            // The division keeps an input of 1 at 1, while quieter samples are lifted: at 20 dB,
            // 0.1 becomes about 0.76. It runs before the envelope, so the distortion does not
            // change as the voice fades.
            if (l_.driveDb > 0.0) s = std::tanh(fromDb(l_.driveDb) * s) / std::tanh(fromDb(l_.driveDb));
            double amp = env_.at(t) * v.gain * channelGain;
            if (l_.tremolo.active()) {
                // Starts at full gain and dips to 1 - depth half a cycle later.
                amp *= 1.0 - l_.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * osc.tremolo));
                osc.tremolo = wrap(osc.tremolo + l_.tremolo.rate.at(t) / rate_);
            }
            out[v.offset + i] += float(s * amp);
        }
    }

  private:
    double periodic(Oscillator& osc, double f, double t) const {
        // Vibrato and FM move the phase rather than the frequency, so they never pull a loop's
        // turn off its whole number of cycles.
        double offset = 0.0, vibratoOffset = 0.0;
        if (l_.vibrato.active()) {
            // The floor keeps the division by the rate below finite.
            double rate = std::max(l_.vibrato.rate.at(t), 0.01);
            // The peak deviation in Hz. Dividing it by the LFO rate gives the phase swing in
            // radians: 440 Hz with a depth of 1 semitone deviates by 26.2 Hz, which at 5 Hz is
            // 5.23 radians or 0.83 cycles.
            double swing = f * (std::pow(2.0, l_.vibrato.depth / 12.0) - 1.0);
            vibratoOffset = swing / rate * std::sin(kTwoPi * osc.vibrato) / kTwoPi;
            osc.vibrato = wrap(osc.vibrato + rate / rate_);
        }
        if (l_.fmRatio > 0.0) {
            offset = l_.fmIndex.at(t) * std::sin(kTwoPi * osc.fm) / kTwoPi;
            osc.fm = wrap(osc.fm + f * l_.fmRatio / rate_);
        }
        double s = 0.0;
        // The vibrato offset is scaled by the partial's ratio so that all partials bend by the
        // same interval; the FM offset is the same for each.
        for (std::size_t k = 0; k < l_.partials.size(); ++k) {
            const Partial& p = l_.partials[k];
            double dt = f * p.ratio / rate_;
            // Partials from 0.45 of the sample rate up (19845 Hz at 44100) are left out to avoid
            // aliasing. Their phase still advances, so they come back in step if the pitch falls.
            if (dt < 0.45)
                s += p.amplitude * waveSample(l_.wave, wrap(osc.phases[k] + offset + p.ratio * vibratoOffset),
                                              dt, l_.width);
            osc.phases[k] = wrap(osc.phases[k] + dt);
        }
        return s;
    }

    double filter(Oscillator& osc, double s, double t) const {
        for (std::size_t k = 0; k < l_.filters.size(); ++k) {
            const Filter& f = l_.filters[k];
            double cutoff = f.cutoff.at(t);
            if (f.lfo.active()) {
                // Depth is in octaves: 1000 Hz with depth 1 swings between 500 and 2000 Hz.
                cutoff *= std::pow(2.0, f.lfo.depth * std::sin(kTwoPi * osc.filterLfo[k]));
                osc.filterLfo[k] = wrap(osc.filterLfo[k] + f.lfo.rate.at(t) / rate_);
            }
            s = osc.filters[k].process(f.type, s, cutoff, f.q, rate_);
        }
        return s;
    }

    const Layer& l_;
    int rate_;
    double length_;
    Curve env_;
};

std::vector<Trigger> triggersOf(const Layer& l) {
    return l.triggers.empty() ? std::vector<Trigger>{Trigger{}} : l.triggers;
}

// Renders every voice of a layer into a buffer of `frames` frames.
Audio renderLayer(const Layer& l, const Recipe& r, std::size_t frames) {
    Audio out{r.rate,
              std::vector<std::vector<float>>(std::size_t(r.channels), std::vector<float>(frames, 0.0f))};
    Rng jitter(l.seed * 2654435761u + 17u);
    std::uint64_t index = 0;
    for (const Trigger& trig : triggersOf(l)) {
        // Jitter can push a start below 0, which must not reach the conversion to an unsigned
        // offset. All three draws are made for each trigger even when their amounts are 0, so
        // turning on one kind of jitter leaves the others' values alone.
        double at = std::max(0.0, l.start + trig.time + l.jitterTime * jitter.signedUniform());
        double semis = trig.semitones + l.jitterSemitones * jitter.signedUniform();
        double gainDb = l.gainDb + trig.gainDb + l.jitterGainDb * jitter.signedUniform();
        Voice v{std::size_t(at * r.rate), std::pow(2.0, semis / 12.0), fromDb(gainDb),
                l.seed * 1000003u + index++};
        // An explicit length wins, then the envelope's own; failing both, the voice lasts to the
        // end of the buffer.
        double length = l.length > 0.0 ? l.length : l.env.naturalLength();
        if (length <= 0.0) length = std::max(0.0, double(frames) / r.rate - at);
        VoiceRenderer voice(l, r.rate, length);
        if (r.channels == 1) {
            voice.render(v, out.channels[0], 1.0, 0);
        } else if (l.spread) {
            voice.render(v, out.channels[0], M_SQRT1_2, 0);
            voice.render(v, out.channels[1], M_SQRT1_2, 1);
        } else {
            // Equal-power panning: -1 is fully left, and 0 gives both sides 0.707. Both calls pass
            // channel seed 0, so the sides differ only in gain.
            double angle = (l.pan + 1.0) * M_PI / 4.0;
            voice.render(v, out.channels[0], std::cos(angle), 0);
            voice.render(v, out.channels[1], std::sin(angle), 0);
        }
    }
    return out;
}

void addInto(Audio& mix, const Audio& layer) {
    for (std::size_t c = 0; c < mix.channels.size(); ++c)
        for (std::size_t i = 0; i < mix.frames(); ++i) mix.channels[c][i] += layer.channels[c][i];
}

// Limiting lowers the loudness, so the gain is corrected by the remaining miss and tried again, up
// to six times. Each pass starts from the untouched copy, so limiting never piles up.
void normaliseOneShot(Audio& a, double target) {
    const Audio base = a;
    double gain = fromDb(target - loudnessDb(base));
    for (int pass = 0; pass < 6; ++pass) {
        a = base;
        scale(a, gain);
        limitPeaks(a, kPeakCeiling);
        double miss = target - loudnessDb(a);
        if (std::abs(miss) < 0.05) break;
        gain *= fromDb(miss);
    }
}

Audio renderOneShot(const Recipe& r) {
    const auto frames = std::size_t(std::lround(r.length * r.rate));
    Audio mix{r.rate,
              std::vector<std::vector<float>>(std::size_t(r.channels), std::vector<float>(frames, 0.0f))};
    for (const Layer& l : r.layers) addInto(mix, renderLayer(l, r, frames));
    applyEcho(mix, r.echo);
    applyReverb(mix, r.reverb);
    removeDc(mix);
    normaliseOneShot(mix, *classTargetDb(r.soundClass));
    // Comes last, so that no later gain or filter can disturb the faded edges.
    fadeEdges(mix, r.fadeIn, r.fadeOut);
    return mix;
}

// The turn is rendered with a lead-in (filters settle) and an overrun that is crossfaded into its
// start: steady tones are in phase across the seam, noise fades at equal power.
Audio renderLoop(const Recipe& r) {
    const auto turn = std::size_t(std::lround(r.length * r.rate));
    const auto lead = std::size_t(r.preroll * r.rate), overlap = std::size_t(r.crossfade * r.rate);
    // Taken from the rounded frame count, not from r.length, so the snapped cycles fit the frames
    // that are really there.
    const double turnSeconds = double(turn) / r.rate;
    Audio mix{r.rate,
              std::vector<std::vector<float>>(std::size_t(r.channels), std::vector<float>(turn, 0.0f))};
    for (const Layer& original : r.layers) {
        Layer l = snapToTurn(original, turnSeconds);
        Audio layer = renderLayer(l, r, lead + turn + overlap);
        for (std::size_t c = 0; c < mix.channels.size(); ++c) {
            const auto& x = layer.channels[c];
            for (std::size_t i = 0; i < turn; ++i) mix.channels[c][i] += x[lead + i];
            // The turn is already in the mix at full gain, hence in - 1. The first frame becomes
            // almost entirely x[lead + turn], the one that follows the turn's last frame, so the
            // end runs on into the start.
            for (std::size_t i = 0; i < overlap; ++i) {
                double u = (double(i) + 0.5) / double(overlap);
                double in = isNoise(l.wave) ? std::sin(u * M_PI / 2) : u;
                double out = isNoise(l.wave) ? std::cos(u * M_PI / 2) : 1.0 - u;
                mix.channels[c][i] += float(x[lead + i] * (in - 1.0) + x[lead + turn + i] * out);
            }
        }
    }
    processCircular(mix, [&](Audio& a) {
        applyEcho(a, r.echo);
        applyReverb(a, r.reverb);
        removeDc(a);
    });
    rotateToQuietPoint(mix);
    // A steady sound needs no limiter: one gain keeps the seam exact.
    double gain = fromDb(*classTargetDb(r.soundClass) - loudnessDb(mix));
    // The smaller gain wins, so a loop with high peaks may end up below its class's target. The
    // 1e-9 avoids dividing by zero on silence.
    scale(mix, std::min(gain, kPeakCeiling / std::max(peak(mix), 1e-9)));
    return mix;
}

}  // namespace

// The pitch is snapped first, because partials and FM are stored as ratios to it. With a turn of
// 0.5 s, 440.3 Hz becomes 440, and a ratio of 2.001 gives 880.44 Hz, snapped to 880 and stored as
// 2. Noise has no phase to match and keeps its pitch.
Layer snapToTurn(Layer l, double turn) {
    if (!isNoise(l.wave)) {
        double f = l.pitch.first(), snapped = snapRate(f, turn);
        l.pitch.scale(snapped / f);
        for (Partial& p : l.partials) p.ratio = snapRate(snapped * p.ratio, turn) / snapped;
        if (l.fmRatio > 0.0) l.fmRatio = snapRate(snapped * l.fmRatio, turn) / snapped;
    }
    for (Lfo* lfo : {&l.vibrato, &l.tremolo})
        if (lfo->active()) lfo->rate = Curve(snapRate(lfo->rate.first(), turn));
    for (Filter& f : l.filters)
        if (f.lfo.active()) f.lfo.rate = Curve(snapRate(f.lfo.rate.first(), turn));
    return l;
}

Audio render(const Recipe& recipe) {
    return recipe.loop ? renderLoop(recipe) : renderOneShot(recipe);
}

}  // namespace sfx
