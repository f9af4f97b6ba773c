// Measures of finished sounds: what the normaliser aims at, what the analyse mode prints and what
// the tests hold every shipped sound to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sfx {

// Planar audio: one vector of samples (-1 .. 1) per channel, all of the same length.
struct Audio {
    int rate = 44100;
    std::vector<std::vector<float>> channels;
    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return double(frames()) / rate; }
};

// Loudness every sound of a class is brought to, in dB (see loudnessDb). The classes span 6 dB so
// that no sound stands out: clicks sit a little lower, impacts a little higher.
std::optional<double> classTargetDb(const std::string& soundClass);
const std::vector<std::string>& soundClasses();

// The ceiling every sound's peak stays under.
constexpr double kPeakCeiling = 0.891;  // -1 dBFS

double peak(const Audio& a);
double rmsDb(const Audio& a);
// Loudest 200-ms window of the roughly K-weighted signal, in dB; shorter sounds are measured over
// the window as if padded with silence, since the ear integrates short sounds over about that time.
double loudnessDb(const Audio& a);
// Largest |sample| among the first and among the last `count` frames of any channel.
double edgeAmplitude(const Audio& a, bool atEnd, std::size_t count = 1);
// The step from the last frame back to the first, over the typical step around the seam (the 95th
// percentile of |x[i] - x[i-1]| within 1024 frames of it). About 1 or less for a seamless loop.
double seamRatio(const Audio& a);
// Energy-weighted mean frequency, Hz.
double spectralCentroid(const Audio& a);

}  // namespace sfx
