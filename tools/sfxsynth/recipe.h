// A sound recipe: global settings and the layers that are mixed into the sound. The text format is
// described in tools/sfxsynth/README.md; parseRecipe turns it into this model.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "curve.h"

namespace sfx {

// Thrown for any fault in a recipe; the message starts with "<source>:<line>: ".
class RecipeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Saw, Triangle, White, Pink, Brown, Dust };
enum class FilterType { Lowpass, Highpass, Bandpass, OnePoleLowpass, OnePoleHighpass };
enum class Format { Wav, Ogg };

inline bool isNoise(Wave w) {
    return w == Wave::White || w == Wave::Pink || w == Wave::Brown || w == Wave::Dust;
}

// Low-frequency oscillator; depth is in the unit of what it modulates (semitones, octaves, 0..1).
struct Lfo {
    Curve rate{0.0};  // Hz
    double depth = 0.0;
    bool active() const { return depth != 0.0; }
};

struct Filter {
    FilterType type = FilterType::Lowpass;
    Curve cutoff{1000.0};  // Hz
    double q = 0.707;
    Lfo lfo;  // depth in octaves
};

struct Envelope {
    enum class Kind { Hold, Adsr, Percussive, Points } kind = Kind::Hold;
    double attack = 0.0, decay = 0.0, sustain = 1.0, release = 0.0;
    Curve points;
    double bend = 0.0;
    // The length the envelope itself implies (0 when it lasts as long as its voice).
    double naturalLength() const;
    // The envelope as a curve of gain over a voice of the given length.
    Curve resolve(double voiceLength) const;
};

struct Partial {
    double ratio = 1.0;
    double amplitude = 1.0;
};

// One start of a layer's voice: its time, a transposition and a gain change.
struct Trigger {
    double time = 0.0;
    double semitones = 0.0;
    double gainDb = 0.0;
};

struct Layer {
    std::string name;
    int line = 0;
    Wave wave = Wave::Sine;
    double width = 0.5;  // square duty cycle
    std::vector<Partial> partials{Partial{}};
    Curve pitch{440.0};  // Hz; for dust, impulses per second
    Envelope env;
    double gainDb = 0.0, start = 0.0, length = 0.0, pan = 0.0, phase = 0.0;
    Lfo vibrato;  // semitones
    Lfo tremolo;  // 0..1
    double fmRatio = 0.0;
    Curve fmIndex{0.0};  // radians
    std::vector<Filter> filters;
    double driveDb = 0.0;
    std::vector<Trigger> triggers;  // empty: one voice at the layer's start
    double jitterSemitones = 0.0, jitterGainDb = 0.0, jitterTime = 0.0;
    bool spread = false;  // stereo: each channel gets its own noise and phase
    std::uint32_t seed = 1;
};

struct Echo {
    double delay = 0.0, feedback = 0.0, mix = 0.0, damp = 0.3;
};

struct Reverb {
    double mix = 0.0, size = 0.5, damp = 0.5;
};

struct Recipe {
    double length = 1.0;  // seconds; for a loop, exactly one turn
    int rate = 44100;
    int channels = 1;
    std::string soundClass = "effect";
    Format format = Format::Wav;
    double quality = 0.4;  // Ogg Vorbis quality, -0.1 .. 1
    bool loop = false;
    double crossfade = 0.25, preroll = 0.5;  // loops only, seconds
    double fadeIn = 0.002, fadeOut = 0.01;   // one-shots only, seconds
    Echo echo;
    Reverb reverb;
    std::uint32_t seed = 0;  // varies every layer's noise at once (layers may set their own)
    std::vector<Layer> layers;
};

// Parses a recipe; `source` names it in error messages.
Recipe parseRecipe(const std::string& text, const std::string& source);
Recipe loadRecipe(const std::string& path);

}  // namespace sfx
