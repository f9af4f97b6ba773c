/*
 * Renders small recipes from text and measures the result instead of comparing it with stored
 * audio: loudness, peak, edge level, spectral centre and the smoothness of a loop's join. The loop
 * tests check the snapping of rates to the turn first and then a whole rendered bed. The last
 * tests drive the seam measure and the effects directly on hand-made signals whose answer is
 * known.
 */
#include "render.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis.h"
#include "dsp.h"
#include "effects.h"

namespace sfx {
namespace {

Audio renderText(const std::string& text) {
    return render(parseRecipe(text, "test.sfx"));
}

// Combines noise waves, jitter and reverb with a gliding, vibrating saw, so that repeatability is
// tested on more than a plain tone. It sets no seed, which lets a test put one in front.
const char* kBusy = R"(length 0.4
class effect
reverb mix=0.2
layer
wave dust
pitch 400
filter bandpass 2000 q=2
layer
wave pink
env perc 0.01 0.2
repeat 3 0.1
jitter pitch=2 gain=3 time=0.01
layer
wave saw
pitch 0:200 0.4:600
vibrato 5 depth=0.3
)";

TEST(Render, SameRecipeSameBytesOtherSeedOtherBytes) {
    Recipe r = parseRecipe(kBusy, "a.sfx");
    Audio first = render(r), second = render(r);
    EXPECT_EQ(encodeWav(first), encodeWav(second));
    EXPECT_EQ(encodeOgg(first, 0.4), encodeOgg(second, 0.4));
    // The seed goes before the text because settings must precede the first layer.
    Audio reseeded = renderText(std::string("seed 9\n") + kBusy);
    EXPECT_NE(encodeWav(first), encodeWav(reseeded));
}

TEST(Render, OneShotsStartAndEndSilentAtTheClassLoudness) {
    // A hot layer and a faint one end up equally loud, the hot one under the ceiling.
    for (const char* gain : {"gain 30", "gain -40"}) {
        Audio a = renderText(std::string("length 0.3\nclass impact\nlayer\nwave square\npitch 110\n") + gain +
                             "\n");
        // 0.3 s at 44100 frames a second.
        EXPECT_EQ(a.frames(), 13230u);
        EXPECT_NEAR(loudnessDb(a), *classTargetDb("impact"), 0.1) << gain;
        EXPECT_LE(peak(a), kPeakCeiling + 1e-4) << gain;
        EXPECT_EQ(edgeAmplitude(a, false), 0.0) << gain;
        EXPECT_EQ(edgeAmplitude(a, true), 0.0) << gain;
    }
}

TEST(Render, PitchLandsWhereAsked) {
    Audio a = renderText("length 0.5\nlayer\npitch 1000\n");
    EXPECT_NEAR(spectralCentroid(a), 1000.0, 20.0);
    // A trigger 12 semitones up doubles the frequency, so the allowed error doubles as well.
    Audio octave = renderText("length 0.5\nlayer\npitch 1000\nseq 0:12\n");
    EXPECT_NEAR(spectralCentroid(octave), 2000.0, 40.0);
}

TEST(Render, StereoSpreadGivesEachChannelItsOwnNoise) {
    Audio a = renderText("length 0.2\nchannels 2\nlayer\nwave white\nspread\n");
    ASSERT_EQ(a.channels.size(), 2u);
    // The ratio of these sums is 1 for identical channels and close to 0 for independent noise.
    double same = 0.0, total = 0.0;
    for (std::size_t i = 0; i < a.frames(); ++i) {
        same += double(a.channels[0][i]) * a.channels[1][i];
        total += double(a.channels[0][i]) * a.channels[0][i];
    }
    EXPECT_LT(std::abs(same / total), 0.1);
}

TEST(Loop, SnapsEveryPeriodicPartToWholeCyclesPerTurn) {
    Layer l;
    l.pitch = Curve(441.7);
    l.partials = {{1.0, 1.0}, {2.51, 0.5}};
    l.fmRatio = 1.37;
    l.tremolo = {Curve(0.3), 0.5};
    // In a turn of 0.5 s, whole cycles means multiples of 2 Hz. The pitch of 441.7 Hz makes 220.85
    // cycles, which rounds to 221, or 442 Hz. The tremolo's 0.15 cycles would round to none and is
    // raised to one, or 2 Hz.
    Layer snapped = snapToTurn(l, 0.5);
    auto whole = [](double hz) { return std::abs(hz * 0.5 - std::round(hz * 0.5)) < 1e-9; };
    double f = snapped.pitch.first();
    EXPECT_NEAR(f, 442.0, 1e-9);
    EXPECT_TRUE(whole(f * snapped.partials[1].ratio));
    EXPECT_TRUE(whole(f * snapped.fmRatio));
    EXPECT_NEAR(snapped.tremolo.rate.first(), 2.0, 1e-9);  // at least one cycle per turn
}

TEST(Loop, TurnJoinsItsStartSeamlessly) {
    Audio a = renderText(R"(length 0.5
class bed
loop crossfade=0.1 preroll=0.2
echo delay=0.07 feedback=0.4 mix=0.3
layer
pitch 441.7
vibrato 3.3 depth=0.5
tremolo 2.2 depth=0.4
layer
wave pink
filter lowpass 2000 lfo=1.3 depth=1
)");
    // Exactly 0.5 s: neither the preroll nor the crossfade adds to the length.
    EXPECT_EQ(a.frames(), 22050u);
    EXPECT_LT(seamRatio(a), 1.5);
    EXPECT_LT(edgeAmplitude(a, false), 0.001);
    EXPECT_NEAR(loudnessDb(a), *classTargetDb("bed"), 0.1);
}

TEST(Measure, SeamRatioSeesAJump) {
    // 440.5 cycles in one second: the turn ends at the trough, half a cycle from its crest.
    Audio a{44100, {std::vector<float>(44100)}};
    for (std::size_t i = 0; i < a.frames(); ++i)
        a.channels[0][i] = float(0.5 * std::cos(kTwoPi * 440.5 * double(i) / 44100.0));
    EXPECT_GT(seamRatio(a), 5.0);
}

TEST(Effects, LimiterHoldsTheCeilingAndLeavesQuietPartsAlone) {
    Audio a{44100, {std::vector<float>(44100, 0.1f)}};
    // Alternating signs at 3.0 put the burst far above the ceiling, while the 0.1 around it needs
    // no limiting.
    for (std::size_t i = 20000; i < 20100; ++i) a.channels[0][i] = (i % 2) ? 3.0f : -3.0f;
    limitPeaks(a, kPeakCeiling);
    EXPECT_LE(peak(a), kPeakCeiling + 1e-6);
    EXPECT_FLOAT_EQ(a.channels[0][1000], 0.1f);
    EXPECT_NEAR(a.channels[0][40000], 0.1f, 1e-4);  // recovered 0.45 s later
    EXPECT_LT(a.channels[0][19990], 0.1f);          // the gain falls ahead of the burst, not at it
}

TEST(Effects, CircularProcessingWrapsTheTail) {
    // An echo of a click near the end of a loop comes back at its start.
    Audio a{1000, {std::vector<float>(1000, 0.0f)}};
    a.channels[0][950] = 1.0f;
    // At 1000 frames a second a delay of 0.1 s is 100 frames, so the click at 950 echoes at 1050,
    // which wraps to 50 at half its level.
    processCircular(a, [](Audio& x) { applyEcho(x, Echo{0.1, 0.0, 0.5, 0.0}); });
    EXPECT_NEAR(a.channels[0][50], 0.5f, 1e-6);
    EXPECT_NEAR(a.channels[0][950], 1.0f, 1e-6);
}

}  // namespace
}  // namespace sfx
