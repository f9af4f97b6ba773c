/*
 * Splits a recipe line into words and hands them out as checked numbers, names and curves. The
 * constructor sorts the words after the key into positional values and name=value options, which
 * the handlers in recipe.cpp then ask for. option() records the names asked for and finish()
 * rejects the rest, so finish() belongs after the handler. Faults go through fail(), which throws
 * a RecipeError with source and line.
 */
#include "words.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "recipe.h"

namespace sfx {
namespace {

// Stream output drops trailing zeros, so a limit reads 0.01 where std::to_string would give
// 0.010000.
std::string format(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// "A4" is 440 Hz; sharps (#) and flats (b) follow the letter, the octave comes last.
bool noteFrequency(const std::string& text, double& hz) {
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return false;
    int semitone = steps[text[0] - 'A'];
    std::size_t i = 1;
    if (text[i] == '#')
        ++semitone, ++i;
    else if (text[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // Octaves change at C: C4 is 12 * 5 + 0 = 60, or 261.6 Hz, and Cb4 is 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

}  // namespace

// Only a word that starts with '#' opens a comment, so the sharp in "C#4" survives. Blank and
// comment lines give an empty list.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w && w[0] != '#';) words.push_back(w);
    return words;
}

// `words` must hold at least the key. A word is split at its first '=', and any later one stays in
// the value.
Args::Args(std::string source, int line, std::vector<std::string> words)
    : source_(std::move(source)), line_(line), key_(words.at(0)) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        auto eq = words[i].find('=');
        if (eq == std::string::npos) {
            positional_.push_back(words[i]);
        } else if (!options_.emplace(words[i].substr(0, eq), words[i].substr(eq + 1)).second) {
            fail("option '" + words[i].substr(0, eq) + "' given twice");
        }
    }
}

// Never returns normally, so callers carry on as if their test had passed.
void Args::fail(const std::string& message) const {
    throw RecipeError(source_ + ":" + std::to_string(line_) + ": " + message);
}

void Args::need(std::size_t min, std::size_t max) const {
    if (count() >= min && count() <= max) return;
    std::string wanted =
        min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    fail("'" + key_ + "' takes " + wanted + " values, not " + std::to_string(count()));
}

double Args::parse(const std::string& text, Value kind) const {
    double v = 0.0;
    // A failed note leaves v untouched, and the text is then tried as a number.
    if (kind == Value::Frequency && noteFrequency(text, v)) return v;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, v);
    // The whole word must be consumed, so "12abc" and an empty word fail. from_chars also accepts
    // "inf" and "nan", which the last test turns away.
    if (ec != std::errc() || stop != end || !std::isfinite(v)) fail("'" + text + "' is not a number");
    if (kind == Value::Frequency && v <= 0.0) fail("frequency '" + text + "' must be above 0");
    return v;
}

void Args::checkRange(double v, double lo, double hi, const std::string& what) const {
    if (v < lo || v > hi)
        fail(what + " must be between " + format(lo) + " and " + format(hi) + ", not " + format(v));
}

double Args::number(std::size_t i, double lo, double hi) const {
    double v = parse(word(i), Value::Plain);
    checkRange(v, lo, hi, "'" + key_ + "'");
    return v;
}

double Args::single(double lo, double hi) const {
    need(1, 1);
    return number(0, lo, hi);
}

std::vector<double> Args::tuple(std::size_t i, std::size_t min, std::size_t max) const {
    std::vector<double> values;
    std::string text = word(i);
    for (std::size_t from = 0;;) {
        std::size_t colon = text.find(':', from);
        // Without a further colon the length is huge and substr simply takes the rest. An empty
        // part, as in "0.5::3", fails in parse.
        values.push_back(parse(text.substr(from, colon - from), Value::Plain));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    if (values.size() < min || values.size() > max)
        fail("'" + text + "' needs " + std::to_string(min) + " to " + std::to_string(max) +
             " values joined by ':'");
    return values;
}

std::pair<double, double> Args::pair(std::size_t i) const {
    std::vector<double> v = tuple(i, 2, 2);
    return {v[0], v[1]};
}

// A bare first word is the value at time 0: "440 0.5:880" gives the points (0, 440) and (0.5,
// 880).
Curve Args::curve(std::size_t first, Value kind, bool logarithmic) const {
    if (count() <= first) fail("'" + key_ + "' needs a value");
    Curve c;
    c.setLogarithmic(logarithmic);
    for (std::size_t i = first; i < count(); ++i) {
        const std::string& w = word(i);
        auto colon = w.find(':');
        if (colon == std::string::npos) {
            if (i != first) fail("'" + w + "': every point after the first is time:value");
            c.add(0.0, parse(w, kind));
            continue;
        }
        double t = parse(w.substr(0, colon), Value::Plain);
        // Times must rise strictly, so after a bare first value a point at 0 is refused too.
        if (t < 0.0 || (!c.empty() && t <= c.lastTime())) fail("'" + w + "': point times must increase");
        c.add(t, parse(w.substr(colon + 1), kind));
    }
    return c;
}

double Args::option(const std::string& name, double fallback, double lo, double hi) {
    auto it = options_.find(name);
    if (it == options_.end()) return fallback;
    // Recorded even if the value then fails. Options are looked up only here, so a handler must
    // ask for each one it wants to accept.
    used_.insert(name);
    double v = parse(it->second, Value::Plain);
    checkRange(v, lo, hi, "'" + name + "'");
    return v;
}

void Args::finish() const {
    for (const auto& [name, value] : options_)
        if (!used_.count(name)) fail("'" + key_ + "' takes no option '" + name + "'");
}

}  // namespace sfx
