/*
 * Drives a sound through play, stop, resume, loop and its natural end, and compares what the
 * object reports with what the SDL_mixer channel holds. Position follows the time passed to
 * step(), while an end is produced by halting the channel and draining the main queue, which
 * delivers the completion. Category volumes and pans are static and outlive a test, so a test that
 * changes them puts them back to 1 and 0.
 */
#include "framework/Core/Asset/Sfx.h"

#include <stdexcept>
#include <string>

#include "framework/Core/Asset/WavSfx.h"
#include "tests/framework/Core/Asset/SfxFixture.h"
#include "tests/framework/Core/Asset/TestMedia.h"

using namespace Ludora;

namespace {
int playingChannels() {
    return Mix_Playing(-1);
}

// One sound of three seconds that counts its completions.
template <class S>
class OneSoundTest : public SfxFixture {
  protected:
    S sound{EmbeddedSound{testmedia::wav(3)}, [this] { ++completes; }};
    int completes = 0;
};
using SfxTest = OneSoundTest<Sfx>;
using WavSfxTest = OneSoundTest<WavSfx>;
}  // namespace

TEST_F(SfxTest, PlayClampsVolumeAndPanAndTheChannelTakesThem) {
    struct Case {
        double volume, pan;
        double requestedVolume, requestedPan;
        int mixerVolume;
    };
    // Volume is held to 0..1 and pan to -1..1. The channel gets the volume times MIX_MAX_VOLUME,
    // which is 128: 0.5 gives 64, and 2 is cut to 1 and gives 128.
    const Case cases[] = {{-0.5, 3, 0, 1, 0}, {0.5, -0.25, 0.5, -0.25, 64}, {2, -7, 2, -1, MIX_MAX_VOLUME}};
    for (const Case& c : cases) {
        sound.play(c.volume, c.pan);
        // The volume check needs a real channel: asked about channel -1, SDL_mixer answers with
        // the average of all channels.
        ASSERT_TRUE(sound.playing());
        EXPECT_EQ(sound.volume(), c.requestedVolume);
        EXPECT_EQ(sound.pan(), c.requestedPan);
        EXPECT_EQ(mixerVolume(sound), c.mixerVolume);
    }
}

TEST_F(SfxTest, ASecondPlayRestartsOnOneChannel) {
    const int before = playingChannels();
    sound.play();
    step(0.5);
    EXPECT_DOUBLE_EQ(sound.position(), 0.5);
    sound.play();
    EXPECT_EQ(sound.position(), 0);
    EXPECT_EQ(playingChannels(), before + 1);
    EXPECT_EQ(playedBytes(sound), bytesOf(3));
}

TEST_F(SfxTest, StopKeepsThePositionAndResumeContinuesFromIt) {
    EXPECT_FALSE(sound.stop());
    sound.play(0.5);
    step(1.2);
    EXPECT_TRUE(sound.stop());
    EXPECT_FALSE(sound.playing());
    step(2);
    EXPECT_DOUBLE_EQ(sound.position(), 1.2);
    EXPECT_FALSE(sound.stop());
    EXPECT_DOUBLE_EQ(sound.position(), 1.2);

    sound.resume();
    ASSERT_TRUE(sound.playing());
    // The mixer holds 44100 frames a second at 4 bytes each, so the whole sound is 529200 bytes,
    // 1.2 s is 211680, and 317520 are left to play.
    EXPECT_EQ(playedBytes(sound), bytesOf(3) - bytesOf(1.2));
    EXPECT_EQ(mixerVolume(sound), 64);
    step(0.3);
    EXPECT_DOUBLE_EQ(sound.position(), 1.5);
    endNaturally(sound);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(sound.position(), 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(SfxTest, AWarmUpWithinOneFrameLeavesNothingToResume) {
    // Position moves only with step(), so a play and a stop in one frame leave it at 0.
    sound.play();
    EXPECT_TRUE(sound.stop());
    EXPECT_EQ(sound.position(), 0);
}

TEST_F(SfxTest, PositionNeverPassesTheEnd) {
    sound.play();
    // No end has been delivered yet, so the position has to stop at the length, 3 s, by itself.
    step(5);
    EXPECT_DOUBLE_EQ(sound.position(), 3);
}

TEST_F(SfxTest, ResumeOfANeverPlayedSoundPlaysItAllAtFullVolume) {
    sound.resume();
    ASSERT_TRUE(sound.playing());
    EXPECT_EQ(playedBytes(sound), bytesOf(3));
    EXPECT_EQ(mixerVolume(sound), MIX_MAX_VOLUME);
}

TEST_F(SfxTest, ResumeWhilePlayingLeavesTheRunningPlayAlone) {
    sound.play();
    step(0.5);
    const int channel = sound.channel();
    sound.resume();
    EXPECT_EQ(sound.channel(), channel);
    EXPECT_DOUBLE_EQ(sound.position(), 0.5);
}

TEST_F(SfxTest, ALoopRestartsWithTheVolumeLastAccepted) {
    sound.loop(0.5);
    sound.setVolume(0.8);
    step(3);
    // The loop answers the delivered end with a new play at the volume set last, and 0.8 × 128 =
    // 102.4 becomes 102 on the channel.
    endNaturally(sound);
    ASSERT_TRUE(sound.playing());
    EXPECT_EQ(sound.position(), 0);
    EXPECT_EQ(sound.volume(), 0.8);
    EXPECT_EQ(mixerVolume(sound), 102);
    EXPECT_EQ(completes, 1);
}

TEST_F(SfxTest, AnEndReportedBeforeARestartDoesNotEndTheRestart) {
    sound.play();
    Mix_HaltChannel(sound.channel());  // reported, not yet delivered
    // The first play's end is already queued when this one starts. The drain then delivers it, and
    // it must be recognised as belonging to the earlier play.
    sound.play();
    runtime::MainQueue::drain();
    EXPECT_TRUE(sound.playing());
    EXPECT_EQ(completes, 0);
}

TEST_F(SfxTest, NoFreeChannelLeavesTheSoundIdle) {
    const int channels = Mix_AllocateChannels(-1);
    // With a single channel, taken by the other sound, the second play finds none. The channel
    // count belongs to the mixer, not to the fixture, so it is restored at the end.
    Mix_AllocateChannels(1);
    Sfx other{EmbeddedSound{testmedia::wav(3)}};
    other.play();
    sound.play();
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(sound.channel(), -1);
    other.stop();
    Mix_AllocateChannels(channels);
}

TEST_F(SfxTest, TheVolumeSetterActsOnlyWhileTheAppliedVolumeChanges) {
    sound.play(0.3);
    sound.stop();
    sound.setVolume(0.9);
    EXPECT_EQ(sound.volume(), 0.3);

    Sfx::setVolume("Muted", 0);
    sound.setType("Muted");
    sound.play(0.8);
    sound.setVolume(0.3);  // applies 0 × 0.3 = 0, which is already in use
    EXPECT_EQ(sound.volume(), 0.8);
    Sfx::setVolume("Muted", 1);
}

TEST_F(SfxTest, ACategoryScalesTheVolumeOfItsPlayingSounds) {
    Sfx idle{EmbeddedSound{testmedia::wav(3)}, {}, "Music"};
    Sfx::setVolume("Music", 0.5);
    EXPECT_EQ(Sfx::getVolume("Music"), 0.5);
    sound.setType("Music");
    sound.play(0.8);
    EXPECT_EQ(sound.volume(), 0.8);
    EXPECT_EQ(mixerVolume(sound), 51);  // 0.4

    Sfx::setVolume("Music", 0.25);
    // 0.8 × 0.25 × 128 = 25.6 gives 26, so the product is rounded, not cut off.
    EXPECT_EQ(mixerVolume(sound), 26);  // 0.2
    EXPECT_FALSE(idle.playing());

    sound.setType(std::nullopt);  // back to full category volume
    EXPECT_EQ(mixerVolume(sound), 102);
    Sfx::setVolume("Music", 1);
}

TEST_F(SfxTest, CategoryValuesAreBoundedAndEachFamilyKeepsItsOwn) {
    EXPECT_EQ(Sfx::getVolume("Never"), 1);
    EXPECT_EQ(Sfx::getPan("Never"), 0);
    Sfx::setVolume("Shared", -2);
    Sfx::setPan("Shared", 4);
    EXPECT_EQ(Sfx::getVolume("Shared"), 0);
    EXPECT_EQ(Sfx::getPan("Shared"), 1);
    // The two families keep separate category tables, so WavSfx still reports the defaults 1 and
    // 0.
    EXPECT_EQ(WavSfx::getVolume("Shared"), 1);
    EXPECT_EQ(WavSfx::getPan("Shared"), 0);
    Sfx::setVolume("Shared", 1);
    Sfx::setPan("Shared", 0);
}

TEST_F(SfxTest, OneDecodedSoundPerEmbeddedSoundAndFamily) {
    const EmbeddedSound source{testmedia::wav(3)};
    Sfx a{source}, b{source};
    WavSfx wav{source};
    EXPECT_EQ(a.sound(), b.sound());
    EXPECT_NE(a.sound(), wav.sound());
    EXPECT_DOUBLE_EQ(a.length(), 3);
}

TEST(SfxSource, ASourceThatIsNoSoundIsRefused) {
    // Static, so the lambdas below can use both without capturing them. The second begins like an
    // Ogg file but does not decode.
    static const std::vector<std::uint8_t> picture = testmedia::png(2, 2, 0xFF000000);
    static const std::vector<std::uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    const std::string sfxError = "Sfx source needs to be of type Class or Sound";
    const std::string wavError = "WavSfx source needs to be of type Class or WavSound";
    struct Case {
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {[] { Sfx s{EmbeddedSound{picture}}; }, sfxError},
        {[] { Sfx s{EmbeddedSound{brokenOgg}}; }, sfxError},
        {[] { Sfx s{std::shared_ptr<const Sound>{}}; }, sfxError},
        {[] { WavSfx s{EmbeddedSound{brokenOgg}}; }, wavError},
        {[] { WavSfx s{std::shared_ptr<const Sound>{}}; }, wavError},
    };
    for (const Case& c : cases) EXPECT_EQ(thrownMessage(c.make), c.message);
}

TEST_F(WavSfxTest, ALoopingPlayIsRepeatedByTheMixer) {
    sound.play(1, 0, true);
    step(3.5);
    // 3.5 s into a 3 s loop is 0.5 s into the second pass. No drain is needed, since the mixer
    // repeats the sound by itself.
    EXPECT_DOUBLE_EQ(sound.position(), 0.5);
    EXPECT_TRUE(sound.playing());
}

TEST_F(WavSfxTest, APlainPlayEndsIdleAtZero) {
    sound.play(0.5);
    step(1);
    endNaturally(sound);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(sound.position(), 0);
    EXPECT_EQ(completes, 1);
}
