#pragma once
// The sounds and the lifetime of an asset pack.
#include <string_view>

namespace Ludora {

class IAssetManager {
  public:
    virtual ~IAssetManager() = default;
    // Stops every sound the pack made; each playing one keeps its position.
    virtual void PauseAllSounds() = 0;
    // Resumes every idle sound whose position is not 0.
    virtual void ResumeAllSounds() = 0;
    // `key`: "AllSound", "Sfx" or "Amb" (SoundType); any other key changes nothing.
    virtual void SetVolume(double volume, std::string_view key) = 0;
    // Releases the GPU copies of every texture the pack made; harmless when repeated.
    virtual void DisposeAllAssets() = 0;
};

}  // namespace Ludora
