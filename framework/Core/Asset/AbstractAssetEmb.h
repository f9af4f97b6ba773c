#pragma once
// The base of embedded asset packs. A pack declares its members (name and kind) and hands out
// their embedded bytes; the base turns members into textures, atlases, bitmap fonts, sounds and
// XML documents on first request, by exact member name, and keeps what it made.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/Core/Asset/AssetMember.h"
#include "framework/Core/Asset/IAssetManager.h"
#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/ISceneManagable.h"

namespace Ludora {

// An operation that the object's type does not allow.
class IllegalOperationError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class AbstractAssetEmb : public IPackAssets, public IAssetManager, public ISceneManagable {
  public:
    template <class T>
    using ByName = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    ~AbstractAssetEmb() override;

    // A texture of N pixels is N / scaleFactorTexture units wide.
    int scaleFactorTexture;
    // What the pack made, by member name (atlases and fonts by their sheet's name). Entries are
    // added on first use and never removed; `xmls` is consulted but never filled.
    ByName<display::Texture> textures;
    ByName<display::TextureAtlas> texturesAtlas;
    ByName<display::BitmapFont> bitmapFonts;
    ByName<Sfx> soundsSfx;
    ByName<WavSfx> soundsWavSfx;
    ByName<pugi::xml_document> xmls;

    // The members the pack declares.
    virtual std::span<const AssetMember> members() const = 0;

    display::TexturePtr GetTexture(std::string_view name) override;
    std::shared_ptr<display::TextureAtlas> GetTextureAtlas(std::string_view name) override;
    // Also registers a new font with the text fields under its face name.
    std::shared_ptr<display::BitmapFont> GetBitmapFont(std::string_view name) override;
    std::shared_ptr<Sfx> GetSfx(std::string_view name) override;
    std::shared_ptr<WavSfx> GetWavSfx(std::string_view name) override;
    std::shared_ptr<pugi::xml_document> GettXml(std::string_view name) override;
    int GetScaleTexture() const override { return scaleFactorTexture; }

    void PauseAllSounds() override;
    void ResumeAllSounds() override;
    void SetVolume(double volume, std::string_view key) override;
    void DisposeAllAssets() override;

    void Draw() override {}
    void Start() override {}
    void Update() override {}
    void AfterUpdate() override {}
    void Pause() override { PauseAllSounds(); }
    void Resume() override { ResumeAllSounds(); }
    void End() override { DisposeAllAssets(); }

  protected:
    // `self` must be the pack itself (pass `this`); anything else raises IllegalOperationError.
    explicit AbstractAssetEmb(AbstractAssetEmb* self, int scaleFactorTexture = 1);

    // The embedded bytes of a member; nullopt when the program does not carry it. They must live
    // as long as the program (sounds keep them).
    virtual std::optional<std::span<const std::uint8_t>> embeddedBytes(std::string_view member) const = 0;

    // Registers every outline-font member with the text renderer under its member name.
    void registerOutlineFonts() const;

  private:
    struct Found {
        AssetKind kind;
        std::span<const std::uint8_t> bytes;
    };
    // The declared and embedded member; throws its own message otherwise.
    Found member(std::string_view name) const;
    // The text of the member, which must be of one of those kinds.
    std::string memberText(std::string_view name, std::span<const AssetKind> kinds) const;
    struct SheetAndText {
        display::TexturePtr sheet;
        std::string text;
    };
    // The texture of name + "_SpritesSheet" and the text of name + suffix, of that kind.
    SheetAndText sheetWith(std::string_view name, std::string_view suffix, AssetKind kind);
    template <class S>
    std::shared_ptr<S> sound(ByName<S>& made, std::string_view name);
};

}  // namespace Ludora
