#pragma once
// Sounds on the real mixer (SDL's dummy audio device) with sound time stepped by hand: the display
// engine's clock, advanced one frame at a time. The mixer plays in real time meanwhile, so the
// tests give their sounds several seconds and end them themselves where a natural end is wanted.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "framework/Core/Asset/SfxBase.h"
#include "platform/display/Engine.h"
#include "platform/display/RenderBackend.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/NativeStage.h"

// The message of what `run` throws; "no error" when it returns.
inline std::string thrownMessage(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

class SfxFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime::Audio::open());
        engine.start();
    }
    void TearDown() override { runtime::MainQueue::drain(); }

    // One frame of that many seconds.
    void step(double seconds) { engine.advanceFrame(seconds); }
    // What the mixer does when the sound has played to its end, then the game thread's drain.
    static void endNaturally(const Ludora::SfxBase& sound) {
        ASSERT_GE(sound.channel(), 0);
        Mix_HaltChannel(sound.channel());
        runtime::MainQueue::drain();
    }
    static int mixerVolume(const Ludora::SfxBase& sound) { return Mix_Volume(sound.channel(), -1); }
    // Bytes the channel has left to play from where it started.
    static unsigned playedBytes(const Ludora::SfxBase& sound) { return Mix_GetChunk(sound.channel())->alen; }
    static unsigned bytesOf(double seconds) { return static_cast<unsigned>(seconds * 44100 + 0.5) * 4; }

    runtime::NativeStage native{800, 450};
    display::Engine engine{
        native, {0, 0, 800, 450}, nullptr, std::make_unique<display::NullBackend>(800, 450)};
};
