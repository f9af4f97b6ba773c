/*
 * Parses a recipe's text into a Recipe, one line at a time. Each line becomes an Args whose key
 * picks a handler: from globalKeys until the first layer line, from layerKeys after it, where the
 * handler writes into the newest layer. Handlers pull their values out of Args with the allowed
 * ranges, and a bad value throws a RecipeError, so no half-filled recipe is returned. Rules that
 * span several lines, such as those for loops, are checked once the whole text has been read.
 */
#include "recipe.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "measure.h"
#include "words.h"

namespace sfx {
namespace {

void setLayerWave(Args& a, Layer& l) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},   {"square", Wave::Square},
                                                      {"saw", Wave::Saw},     {"triangle", Wave::Triangle},
                                                      {"white", Wave::White}, {"pink", Wave::Pink},
                                                      {"brown", Wave::Brown}, {"dust", Wave::Dust}};
    a.need(1, 1);
    l.wave = a.choice(0, waves);
    l.width = a.option("width", 0.5, 0.01, 0.99);
}

// The list replaces the layer's default partial of 1:1, so the fundamental has to be listed if it
// is wanted: "1:1 2:0.5" is the fundamental plus an octave at half amplitude.
void setPartials(Args& a, Layer& l) {
    a.need(1, 32);
    l.partials.clear();
    for (std::size_t i = 0; i < a.count(); ++i) {
        auto [ratio, amplitude] = a.pair(i);
        if (ratio <= 0.0) a.fail("a partial's ratio must be above 0");
        l.partials.push_back({ratio, amplitude});
    }
}

// The first word selects the kind. Whatever is not a keyword is read as curve points, so a
// misspelt kind is reported as not being a number.
void setEnvelope(Args& a, Layer& l) {
    Envelope& e = l.env;
    a.need(1, 32);
    const std::string& kind = a.word(0);
    if (kind == "hold") {
        a.need(1, 1);
        e.kind = Envelope::Kind::Hold;
    } else if (kind == "adsr") {
        a.need(5, 5);
        e.kind = Envelope::Kind::Adsr;
        e.attack = a.number(1, 0.0, 60.0);
        e.decay = a.number(2, 0.0, 60.0);
        e.sustain = a.number(3, 0.0, 1.0);
        e.release = a.number(4, 0.0, 60.0);
    } else if (kind == "perc") {
        a.need(3, 3);
        e.kind = Envelope::Kind::Percussive;
        e.attack = a.number(1, 0.0, 60.0);
        e.decay = a.number(2, 0.001, 60.0);
    } else {
        e.kind = Envelope::Kind::Points;
        e.points = a.curve(0, Args::Value::Plain, false);
    }
    e.bend = a.option("bend", 0.0, -20.0, 20.0);
    // Has to come after the branches: the Points branch assigns a whole new curve, which would
    // drop a bend set earlier.
    e.points.setBend(e.bend);
}

// Shared by vibrato (maxDepth in semitones) and tremolo (maxDepth 1). A depth of 0 is how Lfo
// marks itself inactive, so a missing depth= is an error here instead of a line without effect.
void setLfo(Args& a, Lfo& lfo, double maxDepth) {
    a.need(1, 32);
    lfo.rate = a.curve(0, Args::Value::Plain, true);
    lfo.depth = a.option("depth", 0.0, -maxDepth, maxDepth);
    if (lfo.depth == 0.0) a.fail("'" + a.key() + "' needs depth=");
}

// Each filter line appends, and the renderer runs the filters in that order, each one fed by the
// one before.
void addFilter(Args& a, Layer& l) {
    static const std::map<std::string, FilterType> types = {{"lowpass", FilterType::Lowpass},
                                                            {"highpass", FilterType::Highpass},
                                                            {"bandpass", FilterType::Bandpass},
                                                            {"lowpass1", FilterType::OnePoleLowpass},
                                                            {"highpass1", FilterType::OnePoleHighpass}};
    a.need(2, 32);
    // Oscillator in render.cpp keeps its filter states in an array of four, so this limit and that
    // array size must change together.
    if (l.filters.size() == 4) a.fail("a layer takes at most 4 filters");
    Filter f;
    f.type = a.choice(0, types);
    f.cutoff = a.curve(1, Args::Value::Frequency, true);
    f.q = a.option("q", 0.707, 0.1, 40.0);
    // Both options may be left out. At depth 0 the LFO is off whatever its rate.
    f.lfo.rate = Curve(a.option("lfo", 0.0, 0.0, 100.0));
    f.lfo.depth = a.option("depth", 0.0, -8.0, 8.0);
    l.filters.push_back(f);
}

// Each word is time, then optionally semitones and dB: "0.5:12:-6" starts a voice at 0.5 s, an
// octave up at about half amplitude. Parts left out count as 0.
void addTriggers(Args& a, Layer& l) {
    a.need(1, 256);
    for (std::size_t i = 0; i < a.count(); ++i) {
        std::vector<double> v = a.tuple(i, 1, 3);
        // Compares with the last trigger in the layer's list, including those added by earlier
        // lines. Equal times pass, so two voices can start together as a chord.
        if (v[0] < 0.0 || (!l.triggers.empty() && v[0] < l.triggers.back().time))
            a.fail("trigger times must not decrease");
        l.triggers.push_back({v[0], v.size() > 1 ? v[1] : 0.0, v.size() > 2 ? v[2] : 0.0});
    }
}

// Appends evenly spaced triggers, the first one unchanged. "4 0.25 step=2 fall=3" gives times 0,
// 0.25, 0.5 and 0.75 s, transposed by 0, 2, 4 and 6 semitones, at 0, -3, -6 and -9 dB.
void repeatTriggers(Args& a, Layer& l) {
    a.need(2, 2);
    int count = int(a.number(0, 1, 1000));
    double interval = a.number(1, 0.001, 60.0);
    double step = a.option("step", 0.0, -48.0, 48.0);
    double fall = a.option("fall", 0.0, 0.0, 60.0);  // dB lost per repeat
    for (int i = 0; i < count; ++i) l.triggers.push_back({i * interval, i * step, -i * fall});
}

using Handler = std::function<void(Args&, Layer&)>;

// Handlers run in the order of the lines. A repeated pitch or gain line overwrites the earlier
// one, while repeated filter, seq and repeat lines add to the layer.
const std::map<std::string, Handler>& layerKeys() {
    static const std::map<std::string, Handler> keys = {
        {"wave", setLayerWave},
        {"partials", setPartials},
        {"pitch", [](Args& a, Layer& l) { l.pitch = a.curve(0, Args::Value::Frequency, true); }},
        {"env", setEnvelope},
        {"gain", [](Args& a, Layer& l) { l.gainDb = a.single(-120.0, 40.0); }},
        {"start", [](Args& a, Layer& l) { l.start = a.single(0.0, 600.0); }},
        {"length", [](Args& a, Layer& l) { l.length = a.single(0.001, 600.0); }},
        {"pan", [](Args& a, Layer& l) { l.pan = a.single(-1.0, 1.0); }},
        {"phase", [](Args& a, Layer& l) { l.phase = a.single(0.0, 1.0); }},
        {"vibrato", [](Args& a, Layer& l) { setLfo(a, l.vibrato, 24.0); }},
        {"tremolo", [](Args& a, Layer& l) { setLfo(a, l.tremolo, 1.0); }},
        {"fm",
         [](Args& a, Layer& l) {
             l.fmIndex = a.curve(0, Args::Value::Plain, false);
             // The renderer takes any ratio above 0 as the sign that FM is on. Layer starts at 0,
             // and the lower bound here keeps an fm line from switching it off again.
             l.fmRatio = a.option("ratio", 1.0, 0.01, 32.0);
         }},
        {"filter", addFilter},
        {"drive", [](Args& a, Layer& l) { l.driveDb = a.single(0.0, 48.0); }},
        {"seq", addTriggers},
        {"repeat", repeatTriggers},
        {"jitter",
         [](Args& a, Layer& l) {
             a.need(0, 0);
             l.jitterSemitones = a.option("pitch", 0.0, 0.0, 24.0);
             l.jitterGainDb = a.option("gain", 0.0, 0.0, 24.0);
             l.jitterTime = a.option("time", 0.0, 0.0, 1.0);
         }},
        {"spread",
         [](Args& a, Layer& l) {
             a.need(0, 0);
             l.spread = true;
         }},
        {"seed", [](Args& a, Layer& l) { l.seed = std::uint32_t(a.single(0.0, 4294967295.0)); }},
    };
    return keys;
}

// Refusing names without a target here is what lets the renderer dereference classTargetDb's
// result without a test.
void setClass(Args& a, Recipe& r) {
    a.need(1, 1);
    if (!classTargetDb(a.word(0))) {
        std::string known;
        for (const auto& c : soundClasses()) known += " " + c;
        a.fail("unknown class '" + a.word(0) + "' (known:" + known + ")");
    }
    r.soundClass = a.word(0);
}

void setFormat(Args& a, Recipe& r) {
    a.need(1, 1);
    r.format = a.choice(0, std::map<std::string, Format>{{"wav", Format::Wav}, {"ogg", Format::Ogg}});
    r.quality = a.option("quality", 0.4, -0.1, 1.0);
}

using GlobalHandler = std::function<void(Args&, Recipe&)>;

// Consulted for lines before the first layer, and again by parseRecipe to explain a global setting
// that turns up too late.
const std::map<std::string, GlobalHandler>& globalKeys() {
    static const std::map<std::string, GlobalHandler> keys = {
        {"length", [](Args& a, Recipe& r) { r.length = a.single(0.01, 120.0); }},
        {"rate", [](Args& a, Recipe& r) { r.rate = int(a.single(8000.0, 96000.0)); }},
        {"channels", [](Args& a, Recipe& r) { r.channels = int(a.single(1.0, 2.0)); }},
        {"class", setClass},
        {"seed", [](Args& a, Recipe& r) { r.seed = std::uint32_t(a.single(0.0, 4000000.0)); }},
        {"format", setFormat},
        {"loop",
         [](Args& a, Recipe& r) {
             a.need(0, 0);
             r.loop = true;
             // Whether the crossfade fits the turn is left to checkLoop, since the length may be
             // set on a later line.
             r.crossfade = a.option("crossfade", 0.25, 0.001, 10.0);
             r.preroll = a.option("preroll", 0.5, 0.0, 10.0);
         }},
        {"fade",
         [](Args& a, Recipe& r) {
             a.need(2, 2);
             // The floor of 0.5 ms means a recipe can shorten the edge fades but not turn them
             // off.
             r.fadeIn = a.number(0, 0.0005, 10.0);
             r.fadeOut = a.number(1, 0.0005, 10.0);
         }},
        {"echo",
         [](Args& a, Recipe& r) {
             // Every option has a default, so a bare "echo" is already audible at mix 0.3, whereas
             // a recipe without the line keeps Echo's mix of 0.
             a.need(0, 0);
             r.echo.delay = a.option("delay", 0.25, 0.001, 5.0);
             r.echo.feedback = a.option("feedback", 0.3, 0.0, 0.95);
             r.echo.mix = a.option("mix", 0.3, 0.0, 1.0);
             r.echo.damp = a.option("damp", 0.3, 0.0, 1.0);
         }},
        {"reverb",
         [](Args& a, Recipe& r) {
             a.need(0, 0);
             r.reverb.mix = a.option("mix", 0.2, 0.0, 1.0);
             r.reverb.size = a.option("size", 0.5, 0.0, 1.0);
             r.reverb.damp = a.option("damp", 0.5, 0.0, 1.0);
         }},
    };
    return keys;
}

// A loop repeats its one turn forever, so nothing in it may change over the turn.
void checkLoop(const Recipe& r, const std::string& source) {
    for (const Layer& l : r.layers) {
        // snapToTurn looks only at the first value of the pitch and LFO rate curves, so a curve
        // that moves would not end the turn in phase.
        bool steady = l.pitch.constant() && l.env.kind == Envelope::Kind::Hold && l.fmIndex.constant() &&
                      l.vibrato.rate.constant() && l.tremolo.rate.constant() && l.triggers.empty() &&
                      l.start == 0.0 && l.length == 0.0;
        // The filter's own LFO rate needs no test, because addFilter builds it from a single
        // number.
        for (const Filter& f : l.filters) steady = steady && f.cutoff.constant();
        if (!steady)
            throw RecipeError(source + ":" + std::to_string(l.line) +
                              ": a loop's layers keep a constant pitch, envelope, filter and LFO rate "
                              "(no env, seq, repeat, start or length)");
    }
    // The overrun is folded into the start of the turn and must fit there. With the default
    // crossfade of 0.25 s, a loop of 0.5 s is refused and one of 0.6 s passes.
    if (r.crossfade >= r.length / 2)
        throw RecipeError(source + ": the loop's crossfade must be under half its length");
}

}  // namespace

Recipe parseRecipe(const std::string& text, const std::string& source) {
    Recipe recipe;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::vector<std::string> words = splitWords(raw);
        // Blank and comment lines yield no words, and Args needs at least the key.
        if (words.empty()) continue;
        Args args(source, number, std::move(words));
        if (args.key() == "layer") {
            args.need(0, 1);
            Layer layer;
            layer.name = args.count() ? args.word(0) : "layer" + std::to_string(recipe.layers.size() + 1);
            layer.line = number;
            // The recipe's seed is final by now, as global settings cannot follow a layer. Seed 7
            // gives its second layer 7002. The global limit of 4000000 keeps the product within 32
            // bits.
            layer.seed = recipe.seed * 1000u + std::uint32_t(recipe.layers.size() + 1);
            recipe.layers.push_back(layer);
        } else if (recipe.layers.empty()) {
            auto it = globalKeys().find(args.key());
            if (it == globalKeys().end())
                args.fail("unknown setting '" + args.key() + "' (before the first layer)");
            it->second(args, recipe);
        } else {
            auto it = layerKeys().find(args.key());
            if (it == layerKeys().end()) {
                bool global = globalKeys().count(args.key()) > 0;
                args.fail("unknown layer setting '" + args.key() + "'" +
                          (global ? " (settings of the whole sound come before the first layer)" : ""));
            }
            it->second(args, recipe.layers.back());
        }
        // Must follow the handler, whose option() calls mark which options are known.
        args.finish();
    }
    if (recipe.layers.empty()) throw RecipeError(source + ": the recipe has no layer");
    if (recipe.loop) checkLoop(recipe, source);
    return recipe;
}

Recipe loadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path + ": cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, which parseRecipe reports as a recipe without a layer.
    text << in.rdbuf();
    return parseRecipe(text.str(), path);
}

}  // namespace sfx
