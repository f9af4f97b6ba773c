/*
 * Round-trips synthetic tones through the WAV and Ogg encoders and back through one decoder that
 * is handed only the bytes. WAV is compared sample by sample; Ogg, being lossy, by length, level
 * and quiet edges. Foreign, altered or truncated bytes must raise AudioFileError.
 */
#include "audio_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dsp.h"

namespace sfx {
namespace {

// Channel c carries 300 + 200c Hz, so swapped channels would show. The half-sine window fades both
// ends, which the edge checks after the Ogg round trip depend on.
Audio tone(int rate, std::size_t channels, std::size_t frames) {
    Audio a{rate, std::vector<std::vector<float>>(channels, std::vector<float>(frames))};
    for (std::size_t c = 0; c < channels; ++c)
        for (std::size_t i = 0; i < frames; ++i)
            a.channels[c][i] = float(0.5 * std::sin(kTwoPi * (300.0 + 200.0 * double(c)) * double(i) / rate) *
                                     std::sin(M_PI * double(i) / double(frames)));
    return a;
}

TEST(AudioFile, WavKeepsEverySampleToSixteenBits) {
    Audio a = tone(22050, 2, 1001);
    a.channels[0][3] = 1.5f;  // clipped, not wrapped
    Bytes wav = encodeWav(a);
    // A 44-byte header, then 4 bytes a frame: two channels of two bytes each.
    EXPECT_EQ(wav.size(), 44u + 1001u * 4u);
    Audio back = decodeAudio(wav);
    EXPECT_EQ(back.rate, 22050);
    ASSERT_EQ(back.channels.size(), 2u);
    ASSERT_EQ(back.frames(), 1001u);
    EXPECT_FLOAT_EQ(back.channels[0][3], 1.0f);
    // Starts past frame 3, which was clipped and so no longer equals its input.
    for (std::size_t c = 0; c < 2; ++c)
        for (std::size_t i = 4; i < 1001; ++i)
            ASSERT_NEAR(back.channels[c][i], a.channels[c][i], 1.0 / 32767.0);
}

TEST(AudioFile, OggKeepsTheExactLengthAndTheLevel) {
    for (std::size_t channels : {1u, 2u}) {
        Audio a = tone(44100, channels, 30011);
        Audio back = decodeAudio(encodeOgg(a, 0.4));
        EXPECT_EQ(back.rate, 44100);
        ASSERT_EQ(back.channels.size(), channels);
        ASSERT_EQ(back.frames(), a.frames());
        EXPECT_NEAR(rmsDb(back), rmsDb(a), 0.2);
        EXPECT_LT(edgeAmplitude(back, false), 0.005);
        EXPECT_LT(edgeAmplitude(back, true), 0.005);
    }
}

TEST(AudioFile, RefusesWhatItCannotRead) {
    EXPECT_THROW(decodeAudio(Bytes{'n', 'o', 'p', 'e', 0, 0}), AudioFileError);
    Bytes wav = encodeWav(tone(8000, 1, 10));
    wav[20] = 3;  // float samples
    EXPECT_THROW(decodeAudio(wav), AudioFileError);
    Bytes ogg = encodeOgg(tone(44100, 1, 5000), 0.4);
    ogg.resize(60);
    EXPECT_THROW(decodeAudio(ogg), AudioFileError);
}

}  // namespace
}  // namespace sfx
