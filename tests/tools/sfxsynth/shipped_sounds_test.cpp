// Every sound the game ships, rendered from its recipe and read back from the file it ships as,
// held to the rules all sounds share: no clicks, under full scale, its class's loudness, seamless
// loops, and the lengths that the game's timings allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "analysis.h"
#include "render.h"

namespace sfx {
namespace {

struct Shipped {
    const char* member;
    double minSeconds, maxSeconds;
    bool loop;
};

constexpr Shipped kSounds[] = {
    {"ZrLogoSound_Mp3_Sfx", 1.5, 2.0, false},
    {"Hamb01_Mp3_Amb", 20.0, 40.0, true},
    {"Plane_JetLooped_Mp3_Sfx", 0.5, 4.0, true},
    {"MissileLauncher04_Mp3_01_Sfx", 0.3, 1.0, false},
    {"MissileLauncher04_Mp3_02_Sfx", 0.3, 1.0, false},
    {"MissileLauncher04_Mp3_03_Sfx", 0.3, 1.0, false},
    {"MissileLauncher04_Mp3_04_Sfx", 0.3, 1.0, false},
    {"Alarm_Mp3_Sfx", 0.5, 1.3, false},      // the edge alert's life
    {"SlowMo_Mp3_Sfx", 2.5, 3.5, false},     // slow motion lasts 3 s
    {"Wind01_Mp3_Sfx", 1.0, 4.0, false},     // gusts come every 3 to 5 s
    {"Explosion_Mp3_Sfx", 0.3, 1.5, false},  // restarted very often
    {"Coin_Mp3_Sfx", 0.1, 0.5, false},
    {"PowerUp_Mp3_Sfx", 0.3, 1.2, false},
    {"Garage_Mp3_Sfx", 0.3, 1.5, false},
    {"FireGun_Mp3_Sfx", 3.0, 4.0, false},  // the fire gun fires for 3 s
    {"Shield_Mp3_Sfx", 1.0, 4.5, false},   // the defence states last 4.5 s
    {"Invisible_Mp3_Sfx", 1.0, 4.5, false},
    {"Immortal_Mp3_Sfx", 1.0, 4.5, false},
    {"Phoenix_Mp3_Sfx", 1.0, 4.5, false},
    {"Emp_Mp3_Sfx", 0.7, 1.5, false},
    {"HeatSource_Mp3_Sfx", 1.0, 5.0, false},
    {"Wall_Mp3_Sfx", 1.0, 3.0, false},
    {"LaserGun_Mp3_Sfx", 1.5, 5.0, false},  // charge, then the 3-s beam
    {"LaserGunM02_Mp3_Sfx", 1.5, 5.0, false},
    {"Bt_Buy_Mp3_Sfx", 0.2, 1.0, false},
    {"Bt_In_Mp3_Sfx", 0.03, 0.2, false},
    {"Bt_Out_Mp3_Sfx", 0.03, 0.2, false},
    {"Bt_Lock_Mp3_Sfx", 0.1, 0.6, false},
    {"Gift_Mp3_Sfx", 0.6, 1.5, false},
    {"Gift_MultiCoins_Mp3_Sfx", 0.6, 1.5, false},
    {"Pb_Up_Mp3_Sfx", 0.1, 0.3, false},  // the gift bar fills in 0.15 s
    {"CoinX3_Mp3_Sfx", 0.1, 1.0, false},
};

struct Built {
    Recipe recipe;
    Bytes file;
    Audio audio;  // as the game will decode it
};

// Rendered once for all the tests below.
const std::map<std::string, Built>& builtSounds() {
    static const std::map<std::string, Built> built = [] {
        std::map<std::string, Built> all;
        for (const Shipped& s : kSounds) {
            Recipe r = loadRecipe(std::string(VX_SOUND_RECIPES) + "/" + s.member + ".sfx");
            Bytes file = encodeSound(r, render(r));
            Audio audio = decodeAudio(file);
            all.emplace(s.member, Built{std::move(r), std::move(file), std::move(audio)});
        }
        return all;
    }();
    return built;
}

class ShippedSound : public testing::TestWithParam<Shipped> {
  protected:
    const Built& built() const { return builtSounds().at(GetParam().member); }
};

TEST_P(ShippedSound, LengthFormatAndLoopingAsTheGameNeeds) {
    const Shipped& s = GetParam();
    const Audio& a = built().audio;
    EXPECT_GE(a.seconds(), s.minSeconds);
    EXPECT_LE(a.seconds(), s.maxSeconds);
    EXPECT_EQ(built().recipe.loop, s.loop);
    EXPECT_TRUE(a.rate == 44100 || (a.rate == 22050 && s.loop)) << a.rate;
    EXPECT_EQ(a.frames(), std::size_t(std::lround(built().recipe.length * a.rate)));
}

TEST_P(ShippedSound, NoClickAndUnderFullScale) {
    const Audio& a = built().audio;
    // Lossy coding leaves a trace of noise around the silent edges; 0.005 is -46 dBFS. A loop
    // starts at silence; its end runs on into its start, which the seam test checks.
    EXPECT_LT(edgeAmplitude(a, false, GetParam().loop ? 1 : 4), 0.005);
    if (!GetParam().loop) {
        EXPECT_LT(edgeAmplitude(a, true, 4), 0.005);
    }
    EXPECT_LT(peak(a), 0.95);
}

TEST_P(ShippedSound, AsLoudAsItsClass) {
    EXPECT_NEAR(loudnessDb(built().audio), *classTargetDb(built().recipe.soundClass), 1.0);
}

using ShippedLoop = ShippedSound;

TEST_P(ShippedLoop, JoinsWithoutASeam) {
    const Audio& a = built().audio;
    EXPECT_LT(seamRatio(a), 2.0);
    // The level does not step either: the last and first 100 ms match.
    const auto tenth = std::size_t(a.rate / 10);
    auto slice = [&](std::size_t from) {
        Audio part{a.rate, {}};
        for (const auto& ch : a.channels)
            part.channels.emplace_back(ch.begin() + std::ptrdiff_t(from),
                                       ch.begin() + std::ptrdiff_t(from + tenth));
        return rmsDb(part);
    };
    EXPECT_NEAR(slice(0), slice(a.frames() - tenth), 2.0);
}

std::vector<Shipped> loops() {
    std::vector<Shipped> v;
    std::copy_if(std::begin(kSounds), std::end(kSounds), std::back_inserter(v),
                 [](const Shipped& s) { return s.loop; });
    return v;
}

std::string memberName(const testing::TestParamInfo<Shipped>& info) {
    return info.param.member;
}

INSTANTIATE_TEST_SUITE_P(Table, ShippedSound, testing::ValuesIn(kSounds), memberName);
INSTANTIATE_TEST_SUITE_P(Table, ShippedLoop, testing::ValuesIn(loops()), memberName);

TEST(ShippedSounds, NoneMuchLouderThanTheRest) {
    double loudest = -100.0, quietest = 0.0;
    for (const auto& [member, built] : builtSounds()) {
        loudest = std::max(loudest, loudnessDb(built.audio));
        quietest = std::min(quietest, loudnessDb(built.audio));
    }
    EXPECT_LE(loudest - quietest, 7.0);
}

TEST(ShippedSounds, TheFourLaunchCopiesAreFourSounds) {
    const auto& built = builtSounds();
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j) {
            auto name = [](int n) { return "MissileLauncher04_Mp3_0" + std::to_string(n) + "_Sfx"; };
            EXPECT_NE(built.at(name(i)).file, built.at(name(j)).file) << i << " and " << j;
        }
}

}  // namespace
}  // namespace sfx
