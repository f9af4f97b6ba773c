/*
 * Ties the start, stop and level changes of each sound to category settings kept in a shared
 * family. A fresh start goes through request, which mixes the levels, then startAt, which creates
 * the voice and lists the sound; stop and the destructor take it off the list again. The lists
 * hold raw pointers, so a sound may be listed only while it owns a voice.
 */
#include "framework/Core/Asset/SfxBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/Core/Asset/SoundVoice.h"
#include "framework/LuTools/LuMath.h"

namespace Ludora {

// The key is the address of the bytes, not their content, so equal bytes at two addresses decode
// twice. A failed decode stores nothing and throws again on the next call.
std::shared_ptr<const Sound> SoundFamily::decoded(EmbeddedSound source) {
    auto it = decoded_.find(source.bytes.data());
    if (it != decoded_.end()) return it->second;
    std::shared_ptr<const Sound> sound;
    try {
        sound = decoder_(source.bytes);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument(badSource_);
    }
    return decoded_[source.bytes.data()] = sound;
}

std::shared_ptr<const Sound> SoundFamily::checked(std::shared_ptr<const Sound> sound) const {
    if (!sound) throw std::invalid_argument(badSource_);
    return sound;
}

double SoundFamily::volume(const Key& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? 1.0 : it->second.volume;
}

double SoundFamily::pan(const Key& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? 0.0 : it->second.pan;
}

void SoundFamily::storeVolume(const Key& key, double volume) {
    settings_[key].volume = std::max(0.0, volume);
}

void SoundFamily::storePan(const Key& key, double pan) {
    settings_[key].pan = LuMath::clamp(pan, -1.0, 1.0);
}

void SoundFamily::join(const Key& key, SfxBase* sound) {
    auto& sounds = playing_[key];
    if (std::find(sounds.begin(), sounds.end(), sound) == sounds.end()) sounds.push_back(sound);
}

void SoundFamily::leave(const Key& key, SfxBase* sound) {
    auto it = playing_.find(key);
    if (it != playing_.end()) std::erase(it->second, sound);
}

const std::vector<SfxBase*>& SoundFamily::playing(const Key& key) const {
    static const std::vector<SfxBase*> kNone;
    auto it = playing_.find(key);
    return it == playing_.end() ? kNone : it->second;
}

SfxBase::SfxBase(std::shared_ptr<const Sound> sound, std::function<void()> completeFn, Category type,
                 SoundFamily& family)
    : complete(std::move(completeFn)), sound_(std::move(sound)), family_(family), type_(std::move(type)) {}

// Leaves the list first, or the family would keep a dangling pointer; voice_ is then destroyed as
// a member, which halts the channel.
SfxBase::~SfxBase() {
    if (voice_) family_.leave(type_, this);
}

void SfxBase::setVolume(double value) {
    if (!voice_) return;
    const double requested = std::max(0.0, value);
    const double applied = std::max(0.0, requested * family_.volume(type_));
    if (applied == appliedVolume_) return;
    volume_ = requested;
    appliedVolume_ = applied;
    voice_->setVolume(applied);
}

void SfxBase::setPan(double value) {
    if (!voice_) return;
    const double requested = LuMath::clamp(value, -1.0, 1.0);
    // Pan adds where volume multiplies: a requested 0.75 in a category at 0.5 gives 1.25, clamped
    // to 1.
    const double applied = LuMath::clamp(requested + family_.pan(type_), -1.0, 1.0);
    if (applied == appliedPan_) return;
    pan_ = requested;
    appliedPan_ = applied;
    voice_->setPan(applied);
}

void SfxBase::setType(Category type) {
    if (type == type_) return;
    if (!voice_) {
        type_ = std::move(type);
        return;
    }
    // Leaves under the old key, before type_ changes; the setters then mix the requested levels
    // with the new category's values.
    family_.leave(type_, this);
    type_ = std::move(type);
    family_.join(type_, this);
    setPan(pan_);
    setVolume(volume_);
}

double SfxBase::position() const {
    return voice_ ? voice_->position() : remembered_;
}

int SfxBase::channel() const {
    return voice_ ? voice_->channel() : -1;
}

bool SfxBase::stop() {
    if (!voice_) return false;
    family_.leave(type_, this);
    // Read before the reset, since position() falls back to remembered_ once the voice is gone.
    remembered_ = voice_->position();
    voice_.reset();
    return true;
}

void SfxBase::request(double volume, double pan) {
    pan_ = LuMath::clamp(pan, -1.0, 1.0);
    volume_ = std::max(0.0, volume);
    appliedPan_ = LuMath::clamp(pan_ + family_.pan(type_), -1.0, 1.0);
    appliedVolume_ = std::max(0.0, volume_ * family_.volume(type_));
}

void SfxBase::startAt(double seconds, int repeats, bool loopsWhole) {
    // NaN marks a level that was never requested, as when a sound is resumed before its first
    // play.
    if (std::isnan(appliedVolume_)) appliedVolume_ = 1;
    if (std::isnan(appliedPan_)) appliedPan_ = 0;
    // Capturing this holds because the voice belongs to this object, and a destroyed voice no
    // longer delivers its end.
    auto onEnd = [this] { naturalEnd(); };
    voice_ = loopsWhole
                 ? detail::SoundVoice::startLooping(sound_, seconds, appliedVolume_, appliedPan_, onEnd,
                                                    [this] { passEnd(); })
                 : detail::SoundVoice::start(sound_, seconds, repeats, appliedVolume_, appliedPan_, onEnd);
    if (voice_) family_.join(type_, this);
}

void SfxBase::notifyComplete() {
    if (!complete) return;
    // A copy, because the function may destroy this sound and with it the member being run.
    std::function<void()> fn = complete;
    fn();
}

void SfxBase::applyCategoryVolume(SoundFamily& family, const Category& key, double volume) {
    family.storeVolume(key, volume);
    // The setters neither join nor leave, so the list holds still during the walk.
    for (SfxBase* sound : family.playing(key)) sound->setVolume(sound->volume_);
}

void SfxBase::applyCategoryPan(SoundFamily& family, const Category& key, double pan) {
    family.storePan(key, pan);
    for (SfxBase* sound : family.playing(key)) sound->setPan(sound->pan_);
}

}  // namespace Ludora
