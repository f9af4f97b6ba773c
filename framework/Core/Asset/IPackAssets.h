#pragma once
// Lookup of a pack's resources by exact member name. Textures, atlases, fonts and sounds are made
// once and shared for the life of the pack; XML documents are parsed anew on every call. A member
// that is missing or cannot be made raises std::runtime_error with the pack's fixed message.
#include <memory>
#include <string_view>

#include "platform/display/Fonts.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace pugi {
class xml_document;
}

namespace Ludora {

class Sfx;
class WavSfx;

class IPackAssets {
  public:
    virtual ~IPackAssets() = default;
    virtual display::TexturePtr GetTexture(std::string_view name) = 0;
    // Built from name + "_SpritesSheet" and name + "_AtlasXml".
    virtual std::shared_ptr<display::TextureAtlas> GetTextureAtlas(std::string_view name) = 0;
    // Built from name + "_SpritesSheet" and name + "_FntXml".
    virtual std::shared_ptr<display::BitmapFont> GetBitmapFont(std::string_view name) = 0;
    virtual std::shared_ptr<Sfx> GetSfx(std::string_view name) = 0;
    virtual std::shared_ptr<WavSfx> GetWavSfx(std::string_view name) = 0;
    // A new document on every call; the caller owns it.
    virtual std::shared_ptr<pugi::xml_document> GettXml(std::string_view name) = 0;
    virtual int GetScaleTexture() const = 0;
};

}  // namespace Ludora
