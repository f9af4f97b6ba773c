/*
 * Checks the recipe parser from both sides. A table of faulty texts must each raise RecipeError
 * with the right file and line prefix and a telling fragment, and one rich recipe must come back
 * with its settings, layers and triggers as written. Note names and the shape an envelope takes
 * for a given voice length are checked against worked values, since they are computed and not just
 * read.
 */
#include "recipe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sfx {
namespace {

struct BadRecipe {
    const char* text;
    int line;  // 0: the fault belongs to the whole recipe
    const char* says;
};

class RecipeErrors : public testing::TestWithParam<BadRecipe> {};

TEST_P(RecipeErrors, NameTheLineAndTheFault) {
    const BadRecipe& bad = GetParam();
    try {
        parseRecipe(bad.text, "test.sfx");
        // Reached only when parsing did not throw; the message shows which text slipped through.
        FAIL() << "accepted: " << bad.text;
    } catch (const RecipeError& e) {
        std::string message = e.what();
        // A line of 2 gives the prefix "test.sfx:2: "; a fault of the whole recipe gives
        // "test.sfx: " with no number.
        std::string where = bad.line ? "test.sfx:" + std::to_string(bad.line) + ": " : "test.sfx: ";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(message.rfind(where, 0), 0u) << message;
        EXPECT_NE(message.find(bad.says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecipeErrors,
    testing::Values(BadRecipe{"length abc\nlayer\n", 1, "'abc' is not a number"},
                    BadRecipe{"# a comment\n\nlayer\nwave sinus\n", 4, "'sinus' is not one of"},
                    BadRecipe{"layer\npitch 440 0.1:880 0.05:660\n", 2, "point times must increase"},
                    BadRecipe{"layer\npitch H4\n", 2, "'H4' is not a number"},
                    BadRecipe{"layer\npitch 0\n", 2, "must be above 0"},
                    BadRecipe{"wave sine\nlayer\n", 1, "before the first layer"},
                    BadRecipe{"layer\nreverb mix=0.2\n", 2, "come before the first layer"},
                    BadRecipe{"layer\nfilter lowpass 800 qq=2\n", 2, "takes no option 'qq'"},
                    BadRecipe{"layer\nfilter lowpass 800 q=2 q=3\n", 2, "given twice"},
                    BadRecipe{"layer\nenv adsr 0.1 0.1 2 0.1\n", 2, "between 0 and 1"},
                    BadRecipe{"layer\nenv adsr 0.1 0.1\n", 2, "takes 5 values, not 3"},
                    BadRecipe{"layer\nseq 0.2:0 0.1:3\n", 2, "must not decrease"},
                    BadRecipe{"layer\nseq 0.2:0:1:5\n", 2, "1 to 3 values"},
                    BadRecipe{"layer\ntremolo 5\n", 2, "needs depth="},
                    BadRecipe{"class loud\nlayer\n", 1, "unknown class 'loud'"},
                    BadRecipe{"length 0.5\n", 0, "has no layer"},
                    BadRecipe{"loop\nlayer\npitch 0:100 1:200\n", 2, "a loop's layers keep a constant pitch"},
                    BadRecipe{"length 1\nloop crossfade=0.6\nlayer\n", 0, "crossfade must be under half"}));

TEST(Recipe, ReadsSettingsLayersAndTriggers) {
    Recipe r = parseRecipe(R"(# comment line
length 0.8
channels 2
class pickup
format ogg quality=0.3
seed 4
echo delay=0.1 feedback=0.2 mix=0.25

layer bell   # trailing comment
wave square width=0.25
pitch C#5 0.2:A4
env perc 0.002 0.3 bend=4
seq 0:0 0.1:7:-3
filter bandpass 0:500 0.3:2000 q=2 lfo=3 depth=0.5

layer
wave pink
repeat 3 0.2 step=2 fall=1
)",
                           "test.sfx");
    EXPECT_DOUBLE_EQ(r.length, 0.8);
    EXPECT_EQ(r.channels, 2);
    EXPECT_EQ(r.soundClass, "pickup");
    EXPECT_EQ(r.format, Format::Ogg);
    EXPECT_DOUBLE_EQ(r.quality, 0.3);
    EXPECT_DOUBLE_EQ(r.echo.mix, 0.25);
    ASSERT_EQ(r.layers.size(), 2u);

    const Layer& bell = r.layers[0];
    EXPECT_EQ(bell.name, "bell");
    EXPECT_EQ(bell.line, 9);
    EXPECT_EQ(bell.wave, Wave::Square);
    EXPECT_DOUBLE_EQ(bell.width, 0.25);
    // C#5 lies 4 semitones above A4: 440 * 2^(4/12) = 554.365 Hz.
    EXPECT_NEAR(bell.pitch.at(0.0), 554.365, 0.01);
    EXPECT_NEAR(bell.pitch.at(0.2), 440.0, 1e-9);
    EXPECT_EQ(bell.env.kind, Envelope::Kind::Percussive);
    // The attack of 0.002 s plus the decay of 0.3 s.
    EXPECT_DOUBLE_EQ(bell.env.naturalLength(), 0.302);
    ASSERT_EQ(bell.triggers.size(), 2u);
    EXPECT_DOUBLE_EQ(bell.triggers[1].time, 0.1);
    EXPECT_DOUBLE_EQ(bell.triggers[1].semitones, 7.0);
    EXPECT_DOUBLE_EQ(bell.triggers[1].gainDb, -3.0);
    ASSERT_EQ(bell.filters.size(), 1u);
    EXPECT_EQ(bell.filters[0].type, FilterType::Bandpass);
    EXPECT_DOUBLE_EQ(bell.filters[0].lfo.depth, 0.5);

    const Layer& noise = r.layers[1];
    // A layer without a name is called after its position, counted from 1.
    EXPECT_EQ(noise.name, "layer2");
    ASSERT_EQ(noise.triggers.size(), 3u);
    // Three repeats 0.2 s apart start at 0, 0.2 and 0.4 s. The third is two steps on, so it is
    // raised by 2 * 2 semitones and lowered by 2 * 1 dB.
    EXPECT_DOUBLE_EQ(noise.triggers[2].time, 0.4);
    EXPECT_DOUBLE_EQ(noise.triggers[2].semitones, 4.0);
    EXPECT_DOUBLE_EQ(noise.triggers[2].gainDb, -2.0);
    // The recipe's seed moves every layer's own seed, so that copies of a recipe can differ.
    EXPECT_NE(bell.seed, parseRecipe("layer\n", "x").layers[0].seed);
}

TEST(Recipe, NotesFollowEqualTemperament) {
    struct Case {
        const char* note;
        double hz;
    };
    // Each expected value is 440 * 2^(n/12) with n the semitones from A4: C4 is 9 below, Bb3 11
    // below and F#6 21 above. Sharps, flats and the octave change at C are all covered.
    for (Case c : {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.626}, Case{"Bb3", 233.082},
                   Case{"F#6", 1479.978}}) {
        Recipe r = parseRecipe(std::string("layer\npitch ") + c.note + "\n", "test.sfx");
        EXPECT_NEAR(r.layers[0].pitch.first(), c.hz, 0.001) << c.note;
    }
}

TEST(Envelope, AdsrFitsItsVoice) {
    Envelope e;
    e.kind = Envelope::Kind::Adsr;
    e.attack = 0.1, e.decay = 0.1, e.sustain = 0.5, e.release = 0.2;
    // The voice length includes the release: with 1.0 s in all, the 0.2 s release starts at 0.8 s,
    // so at 0.9 s the level is halfway from 0.5 down to 0.
    Curve c = e.resolve(1.0);
    EXPECT_DOUBLE_EQ(c.at(0.0), 0.0);
    EXPECT_DOUBLE_EQ(c.at(0.1), 1.0);
    EXPECT_DOUBLE_EQ(c.at(0.5), 0.5);
    EXPECT_NEAR(c.at(0.9), 0.25, 1e-6);
    EXPECT_NEAR(c.at(1.0), 0.0, 1e-6);
    // A voice too short for its sustain releases straight after the decay.
    Curve shortVoice = e.resolve(0.15);
    // Attack and decay run their full 0.2 s although only 0.15 s was asked for; the release then
    // takes until 0.4 s, so the voice outlasts the request.
    EXPECT_NEAR(shortVoice.at(0.3), 0.25, 1e-6);
    EXPECT_NEAR(shortVoice.at(0.4), 0.0, 1e-6);
}

}  // namespace
}  // namespace sfx
