#pragma once
// What Sfx and WavSfx share: one decoded sound that plays on at most one channel at a time, with a
// requested volume and pan, the volume and pan applied to the channel (scaled by its category's),
// the position a stop leaves, and the categories of one family of sounds.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/Core/Asset/Sound.h"

namespace Ludora {

namespace detail {
class SoundVoice;
}

class SfxBase;

// A sound as the program embeds it: its encoded bytes (WAV or OGG), which live for the whole run.
// The same bytes always give the same decoded sound.
struct EmbeddedSound {
    std::span<const std::uint8_t> bytes;
};

// One family of sounds (Sfx, WavSfx): its decoded embedded sounds, and the volume, pan and playing
// sounds of each of its categories. No category at all counts as a category of its own.
class SoundFamily {
  public:
    using Key = std::optional<std::string>;
    using Decoder = std::shared_ptr<const Sound> (*)(std::span<const std::uint8_t>);

    // `badSource`: the message of the std::invalid_argument raised for a source that is no sound.
    SoundFamily(Decoder decoder, std::string badSource)
        : decoder_(decoder), badSource_(std::move(badSource)) {}
    // Decoded on first use and kept for the whole run.
    std::shared_ptr<const Sound> decoded(EmbeddedSound source);
    // The sound itself; throws when it is null.
    std::shared_ptr<const Sound> checked(std::shared_ptr<const Sound> sound) const;

    double volume(const Key& key) const;  // 1 when never set
    double pan(const Key& key) const;     // 0 when never set
    void storeVolume(const Key& key, double volume);
    void storePan(const Key& key, double pan);
    void join(const Key& key, SfxBase* sound);
    void leave(const Key& key, SfxBase* sound);
    const std::vector<SfxBase*>& playing(const Key& key) const;

  private:
    Decoder decoder_;
    std::string badSource_;
    std::map<const std::uint8_t*, std::shared_ptr<const Sound>> decoded_;
    struct Settings {
        double volume = 1;
        double pan = 0;
    };
    std::map<Key, Settings> settings_;
    // Lists that keep their room: a sound started in steady play allocates nothing.
    std::map<Key, std::vector<SfxBase*>> playing_;
};

class SfxBase {
  public:
    using Category = SoundFamily::Key;

    virtual ~SfxBase();
    SfxBase(const SfxBase&) = delete;
    SfxBase& operator=(const SfxBase&) = delete;

    // Called after every natural end of the sound, not after a stop.
    std::function<void()> complete;

    // The requested volume (at least 0). The setter acts only while playing.
    double volume() const { return volume_; }
    void setVolume(double value);
    // The requested pan (−1…1). The setter acts only while playing.
    double pan() const { return pan_; }
    void setPan(double value);
    const Category& type() const { return type_; }
    void setType(Category type);

    bool playing() const { return voice_ != nullptr; }
    // Seconds: the channel's position while playing, else where the last stop left it.
    double position() const;
    // Seconds.
    double length() const { return sound_->length(); }
    const std::shared_ptr<const Sound>& sound() const { return sound_; }
    // The mixer channel playing the sound; −1 when idle.
    int channel() const;

    // False when idle. Otherwise keeps the position, halts the channel and gives true.
    bool stop();

  protected:
    // `sound` is not null.
    SfxBase(std::shared_ptr<const Sound> sound, std::function<void()> complete, Category type,
            SoundFamily& family);

    // Stores the requested volume and pan and computes the applied ones from the category.
    void request(double volume, double pan);
    // Starts the channel with the applied volume and pan (1 and 0 before any request); the sound
    // joins its category's playing sounds when a channel was free. `loopsWhole`: after the part from
    // `seconds`, the whole sound plays over and over with no gap, and passEnd follows each pass.
    void startAt(double seconds, int repeats, bool loopsWhole = false);
    bool looping_ = false;
    double remembered_ = 0;  // seconds

    // Calls the completion function, which may destroy the sound.
    void notifyComplete();

    static void applyCategoryVolume(SoundFamily& family, const Category& key, double volume);
    static void applyCategoryPan(SoundFamily& family, const Category& key, double pan);

  private:
    // The mixer's end of the running channel.
    virtual void naturalEnd() = 0;
    // The end of one pass of a channel that loops on.
    virtual void passEnd() {}

    std::shared_ptr<const Sound> sound_;
    SoundFamily& family_;
    Category type_;
    double volume_ = 1, pan_ = 0;
    double appliedVolume_ = std::numeric_limits<double>::quiet_NaN();
    double appliedPan_ = std::numeric_limits<double>::quiet_NaN();
    std::unique_ptr<detail::SoundVoice> voice_;
};

// The half of a sound class that belongs to its family: the constructors and the static category
// settings, over `Derived::family()`.
template <class Derived>
class SfxOf : public SfxBase {
  public:
    explicit SfxOf(EmbeddedSound source, std::function<void()> complete = {}, Category type = std::nullopt)
        : SfxBase(Derived::family().decoded(source), std::move(complete), std::move(type),
                  Derived::family()) {}
    explicit SfxOf(std::shared_ptr<const Sound> source, std::function<void()> complete = {},
                   Category type = std::nullopt)
        : SfxBase(Derived::family().checked(std::move(source)), std::move(complete), std::move(type),
                  Derived::family()) {}

    static double getVolume(const Category& type) { return Derived::family().volume(type); }
    static double getPan(const Category& type) { return Derived::family().pan(type); }
    // The category's volume (at least 0), re-applied to its playing sounds.
    static void setVolume(const Category& type, double volume) {
        applyCategoryVolume(Derived::family(), type, volume);
    }
    // The category's pan (−1…1), re-applied to its playing sounds.
    static void setPan(const Category& type, double pan) { applyCategoryPan(Derived::family(), type, pan); }
    using SfxBase::setPan;
    using SfxBase::setVolume;
};

}  // namespace Ludora
