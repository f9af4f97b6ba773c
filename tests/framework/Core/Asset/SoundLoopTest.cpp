// Loops as the listener hears them: the mixer's output is recorded while a short sound loops, and
// every pass must follow the one before with no sample missing or added at the seam.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/Asset/SoundVoice.h"
#include "framework/Core/Asset/WavSfx.h"
#include "tests/framework/Core/Asset/SfxFixture.h"
#include "tests/framework/Core/Asset/TestMedia.h"

using namespace Ludora;

namespace {
constexpr double kSoundSeconds = 0.05;

// The left channel of a sound as the mixer holds it (16-bit stereo).
std::vector<std::int16_t> leftSamples(const Ludora::SfxBase& sound) {
    const Mix_Chunk* chunk = sound.sound()->chunk();
    std::vector<std::int16_t> frames(chunk->alen / 2);
    std::memcpy(frames.data(), chunk->abuf, frames.size() * 2);
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < frames.size(); i += 2) left.push_back(frames[i]);
    return left;
}

// The left channel of what the mixer puts out, from the moment it is made.
class OutputRecorder {
  public:
    OutputRecorder() { Mix_SetPostMix(&OutputRecorder::take, this); }
    ~OutputRecorder() { Mix_SetPostMix(nullptr, nullptr); }
    // Waits (real time: the device plays on its own) until that many samples are in.
    std::vector<std::int16_t> until(std::size_t samples) {
        for (int waited = 0; waited < 5000; waited += 10) {
            {
                std::lock_guard lock(mutex_);
                if (left_.size() >= samples) return left_;
            }
            SDL_Delay(10);
        }
        std::lock_guard lock(mutex_);
        return left_;
    }

  private:
    static void SDLCALL take(void* self, Uint8* stream, int length) {
        auto* r = static_cast<OutputRecorder*>(self);
        std::lock_guard lock(r->mutex_);
        const auto* frames = reinterpret_cast<const std::int16_t*>(stream);
        for (int i = 0; i < length / 4; ++i) r->left_.push_back(frames[2 * i]);
    }
    std::mutex mutex_;
    std::vector<std::int16_t> left_;
};

// Where `part` first appears in `heard`; heard.size() when nowhere.
std::size_t find(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& part) {
    return static_cast<std::size_t>(std::search(heard.begin(), heard.end(), part.begin(), part.end()) -
                                    heard.begin());
}

// How many whole passes of `tone` follow each other from `at` without a gap.
int seamlessPasses(const std::vector<std::int16_t>& heard, std::size_t at,
                   const std::vector<std::int16_t>& tone) {
    int passes = 0;
    for (; at + tone.size() <= heard.size(); at += tone.size(), ++passes)
        if (!std::equal(tone.begin(), tone.end(), heard.begin() + static_cast<std::ptrdiff_t>(at))) break;
    return passes;
}

template <class S>
class LoopTest : public SfxFixture {
  protected:
    void startLoop() {
        if constexpr (std::is_same_v<S, Sfx>)
            sound.loop();
        else
            sound.play(1, 0, true);
    }
    void drain() { runtime::MainQueue::drain(); }
    S sound{EmbeddedSound{testmedia::wav(kSoundSeconds)}, [this] { ++completes; }};
    int completes = 0;
    const std::vector<std::int16_t> tone = leftSamples(sound);
};
using Families = ::testing::Types<Sfx, WavSfx>;
TYPED_TEST_SUITE(LoopTest, Families);
using SfxLoopTest = LoopTest<Sfx>;
}  // namespace

TYPED_TEST(LoopTest, EveryPassFollowsTheLastWithNoGapOnOneChannel) {
    OutputRecorder recorder;
    this->startLoop();
    const int channel = this->sound.channel();
    const auto heard = recorder.until(this->tone.size() * 8);
    const std::size_t start = find(heard, this->tone);
    ASSERT_LT(start, heard.size()) << "the sound was never heard whole";
    EXPECT_GE(seamlessPasses(heard, start, this->tone), 5);
    this->drain();
    EXPECT_TRUE(this->sound.playing());
    EXPECT_EQ(this->sound.channel(), channel);
}

TYPED_TEST(LoopTest, AResumedLoopPlaysTheRestThenLoopsTheWholeSoundSeamlessly) {
    this->startLoop();
    this->step(0.02);
    this->sound.stop();
    this->completes = 0;
    OutputRecorder recorder;
    this->sound.resume();
    const std::vector<std::int16_t> rest(this->tone.begin() + 882, this->tone.end());  // 0.02 s in
    const auto heard = recorder.until(this->tone.size() * 8);
    const std::size_t start = find(heard, rest);
    ASSERT_LT(start, heard.size()) << "the rest was never heard";
    EXPECT_GE(seamlessPasses(heard, start + rest.size(), this->tone), 5);
    this->drain();
    EXPECT_TRUE(this->sound.playing());
    // Sfx counts each end passed; WavSfx only the rest's, as the mixer's repeats would.
    if constexpr (std::is_same_v<TypeParam, Sfx>)
        EXPECT_GE(this->completes, 5);
    else
        EXPECT_EQ(this->completes, 1);
}

TEST(CopyLooped, WrapsAtTheEndAndCountsThePassesEnded) {
    const std::vector<Uint8> sound = {1, 2, 3, 4};
    struct Case {
        Uint32 cursor, length;
        std::vector<Uint8> out;
        Uint32 cursorAfter;
        unsigned passes;
    };
    const Case cases[] = {
        {0, 0, {}, 0, 0},
        {0, 3, {1, 2, 3}, 3, 0},
        {1, 3, {2, 3, 4}, 0, 1},
        {3, 6, {4, 1, 2, 3, 4, 1}, 1, 2},
        {2, 10, {3, 4, 1, 2, 3, 4, 1, 2, 3, 4}, 0, 3},
    };
    for (const Case& c : cases) {
        std::vector<Uint8> out(c.length);
        Uint32 cursor = c.cursor;
        EXPECT_EQ(detail::copyLooped(sound.data(), 4, cursor, out.data(), c.length), c.passes) << c.cursor;
        EXPECT_EQ(out, c.out) << c.cursor;
        EXPECT_EQ(cursor, c.cursorAfter) << c.cursor;
    }
}

TEST_F(SfxLoopTest, PositionWrapsAtEachPassAndAStopKeepsIt) {
    sound.loop();
    step(0.03);
    step(0.03);
    EXPECT_NEAR(sound.position(), 0.01, 1e-9);
    EXPECT_TRUE(sound.stop());
    EXPECT_NEAR(sound.position(), 0.01, 1e-9);
}
