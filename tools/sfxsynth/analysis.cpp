/*
 * Formats the measures of a sound as one table row under a matching header, and picks the encoder
 * that a recipe's format asks for.
 */
#include "analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sfx {
namespace {

double db(double amplitude) {
    // The floor keeps log10 away from zero: silence reads -200 dB, and an amplitude of 0.5 about
    // -6.
    return 20.0 * std::log10(std::max(amplitude, 1e-10));
}

}  // namespace

std::string analysisHeader() {
    return "file                                  rate ch  seconds  peakdB  rmsdB  loudDB   start     end   "
           "seam  centroid";
}

std::string analysisRow(const std::string& name, const Audio& a) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string shortName = name.substr(name.find_last_of('/') + 1);
    char line[256];
    // The field widths line up with the header's columns, so change both together.
    std::snprintf(line, sizeof line, "%-36s %5d %2zu %8.3f %7.1f %6.1f %7.1f %7.4f %7.4f %6.2f %8.0f",
                  shortName.c_str(), a.rate, a.channels.size(), a.seconds(), db(peak(a)), rmsDb(a),
                  loudnessDb(a), edgeAmplitude(a, false), edgeAmplitude(a, true), seamRatio(a),
                  spectralCentroid(a));
    return line;
}

Bytes encodeSound(const Recipe& recipe, const Audio& audio) {
    return recipe.format == Format::Ogg ? encodeOgg(audio, recipe.quality) : encodeWav(audio);
}

}  // namespace sfx
