/*
 * Turns the named byte blocks of an asset pack into shared resources on first request. A lookup
 * first tries its map; on a miss it finds the declared member, fetches its bytes from the derived
 * pack, checks the kind where that matters, builds the resource and stores it. Atlases and bitmap
 * fonts get their picture through the texture lookup, so the texture map holds every picture and
 * disposal needs to walk only that one. Failures inside a lookup come out with that lookup's fixed
 * prefix. Pause, resume and volume act on the sounds made so far.
 */
#include "framework/Core/Asset/AbstractAssetEmb.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/Asset/WavSfx.h"

namespace Ludora {
namespace {
constexpr std::string_view kNoSelf =
    "Abstract class did not receive reference to self. MyAbstractType cannot be instantiated directly.";
constexpr std::string_view kTexturePrefix = "the btimapClassName do not exist in the assets class : ";
constexpr std::string_view kAtlasPrefix =
    "the btimapClassName or xmlAtlasClassName do not exist in the assets class : ";
constexpr std::string_view kFontPrefix =
    "the btimapClassName or xmlFontClassName  do not exist in the assets class : ";
constexpr std::string_view kXmlPrefix = "the xmlClassName do not exist in the assets class : ";
constexpr std::string_view kSoundPrefix = "the soundClassName do not exist in the assets class : ";
constexpr std::string_view kCannotCreateTexture =
    "AbstractAsset - createTexture() can not create the texture";

// The kinds GettXml accepts; sheetWith instead demands exactly one.
constexpr AssetKind kXmlKinds[] = {AssetKind::AtlasXml, AssetKind::FntXml, AssetKind::SkeletonXml,
                                   AssetKind::DataSetXml, AssetKind::ParticleXml};

// Runs `make`; any failure is raised again as one error whose message is `prefix` + the failure's.
template <class Make>
auto prefixedFailure(std::string_view prefix, Make&& make) -> decltype(make()) {
    // The result is a plain std::runtime_error whatever was caught. Nested lookups stack their
    // prefixes: a missing sheet asked for by GetTextureAtlas reads kAtlasPrefix, then
    // kTexturePrefix, then the cause.
    try {
        return make();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(prefix) + e.what());
    }
}

// `lowerWord` must already be lower case, since only `text` is folded. The lambda takes unsigned
// char because std::tolower is undefined for negative values.
bool containsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find(lowerWord) != std::string::npos;
}

// Returns the stored entry or makes and stores one. `make` runs before the insertion, so when it
// throws the map stays unchanged and the next request tries again.
template <class Map, class Make>
auto cached(Map& map, std::string_view key, Make&& make) -> typename Map::mapped_type {
    if (auto it = map.find(key); it != map.end()) return it->second;
    auto made = make();
    map.emplace(std::string(key), made);
    return made;
}
}  // namespace

AbstractAssetEmb::AbstractAssetEmb(AbstractAssetEmb* self, int scale) : scaleFactorTexture(scale) {
    if (self != this) throw IllegalOperationError(std::string(kNoSelf));
}

AbstractAssetEmb::~AbstractAssetEmb() = default;

// Takes the first declared member of that exact name. A name that is undeclared and one that is
// declared without bytes fail with different messages, which end up behind the caller's prefix.
AbstractAssetEmb::Found AbstractAssetEmb::member(std::string_view name) const {
    const auto all = members();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const AssetMember& m) { return m.name == name; });
    if (it == all.end())
        throw std::runtime_error("the pack declares no member \"" + std::string(name) + "\"");
    const auto bytes = embeddedBytes(name);
    if (!bytes) throw std::runtime_error("the member \"" + std::string(name) + "\" is not embedded");
    return {it->kind, *bytes};
}

std::string AbstractAssetEmb::memberText(std::string_view name, std::span<const AssetKind> kinds) const {
    const Found m = member(name);
    if (std::find(kinds.begin(), kinds.end(), m.kind) == kinds.end())
        throw std::runtime_error("the member \"" + std::string(name) + "\" holds no XML");
    // The length is passed explicitly because the bytes need not end in a null.
    return std::string(reinterpret_cast<const char*>(m.bytes.data()), m.bytes.size());
}

display::TexturePtr AbstractAssetEmb::GetTexture(std::string_view name) {
    return cached(textures, name, [&] {
        return prefixedFailure(kTexturePrefix, [&] {
            const Found m = member(name);
            if (m.kind != AssetKind::Bitmap && m.kind != AssetKind::SpritesSheet)
                throw std::runtime_error(std::string(kCannotCreateTexture));
            return display::Texture::fromEmbeddedBytes(m.bytes, scaleFactorTexture);
        });
    });
}

// For "Wall" and "_AtlasXml" this reads "Wall_SpritesSheet" and "Wall_AtlasXml". The sheet comes
// first and stays cached even if the text then fails. `{&kind, 1}` views the parameter as a
// one-element span, valid for the duration of the call.
AbstractAssetEmb::SheetAndText AbstractAssetEmb::sheetWith(std::string_view name, std::string_view suffix,
                                                           AssetKind kind) {
    display::TexturePtr sheet = GetTexture(std::string(name) + "_SpritesSheet");
    return {std::move(sheet), memberText(std::string(name) + std::string(suffix), {&kind, 1})};
}

std::shared_ptr<display::TextureAtlas> AbstractAssetEmb::GetTextureAtlas(std::string_view name) {
    // The key is a temporary string that lives until the whole return expression ends, so the view
    // `cached` holds on it stays valid.
    return cached(texturesAtlas, std::string(name) + "_SpritesSheet", [&] {
        return prefixedFailure(kAtlasPrefix, [&] {
            SheetAndText made = sheetWith(name, "_AtlasXml", AssetKind::AtlasXml);
            return std::make_shared<display::TextureAtlas>(std::move(made.sheet), made.text);
        });
    });
}

std::shared_ptr<display::BitmapFont> AbstractAssetEmb::GetBitmapFont(std::string_view name) {
    return cached(bitmapFonts, std::string(name) + "_SpritesSheet", [&] {
        return prefixedFailure(kFontPrefix, [&] {
            SheetAndText made = sheetWith(name, "_FntXml", AssetKind::FntXml);
            auto font = std::make_shared<display::BitmapFont>(std::move(made.sheet), made.text);
            // Being inside the making step, registration happens when the font is built and not on
            // later cached requests.
            display::Fonts::registerBitmapFont(font);
            return font;
        });
    });
}

// The kind is not consulted, so effects and ambiences both load through either class. Each class
// has its own map: one name requested as Sfx and as WavSfx gives two independent objects.
template <class S>
std::shared_ptr<S> AbstractAssetEmb::sound(ByName<S>& made, std::string_view name) {
    return cached(made, name, [&] {
        return prefixedFailure(kSoundPrefix,
                               [&] { return std::make_shared<S>(EmbeddedSound{member(name).bytes}); });
    });
}

std::shared_ptr<Sfx> AbstractAssetEmb::GetSfx(std::string_view name) {
    return sound(soundsSfx, name);
}

std::shared_ptr<WavSfx> AbstractAssetEmb::GetWavSfx(std::string_view name) {
    return sound(soundsWavSfx, name);
}

std::shared_ptr<pugi::xml_document> AbstractAssetEmb::GettXml(std::string_view name) {
    if (auto it = xmls.find(name); it != xmls.end()) return it->second;
    return prefixedFailure(kXmlPrefix, [&] {
        const std::string text = memberText(name, kXmlKinds);
        auto doc = std::make_shared<pugi::xml_document>();
        // load_buffer parses a private copy, so the document outlives the local `text`.
        const pugi::xml_parse_result parsed = doc->load_buffer(text.data(), text.size());
        if (!parsed) throw std::runtime_error(std::string("the XML does not parse: ") + parsed.description());
        return doc;
    });
}

void AbstractAssetEmb::PauseAllSounds() {
    for (auto& [name, sound] : soundsSfx) sound->stop();
    for (auto& [name, sound] : soundsWavSfx) sound->stop();
}

// The position test keeps sounds that were made but stand at their start from beginning to play,
// and the playing test leaves running ones alone.
void AbstractAssetEmb::ResumeAllSounds() {
    for (auto& [name, sound] : soundsSfx)
        if (sound->position() != 0 && !sound->playing()) sound->resume();
    for (auto& [name, sound] : soundsWavSfx)
        if (sound->position() != 0 && !sound->playing()) sound->resume();
}

// The class is read from the member name, not from its AssetKind: "MissileLauncher04_Mp3_01_Sfx"
// answers to the Sfx key because its lower-case form contains "sfx". Sounds not yet requested are
// in neither map and are not touched.
void AbstractAssetEmb::SetVolume(double volume, std::string_view key) {
    const auto reaches = [key](std::string_view member) {
        if (key == SoundType::AllSound) return true;
        if (key == SoundType::Sfx) return containsIgnoringCase(member, "sfx");
        if (key == SoundType::Amb) return containsIgnoringCase(member, "amb");
        return false;
    };
    for (auto& [name, sound] : soundsSfx)
        if (reaches(name)) sound->setVolume(volume);
    for (auto& [name, sound] : soundsWavSfx)
        if (reaches(name)) sound->setVolume(volume);
}

void AbstractAssetEmb::DisposeAllAssets() {
    // Atlases and fonts draw from their sheets, which are all in `textures`.
    for (auto& [name, texture] : textures) texture->base()->invalidate();
}

// Copies each font's bytes into a shared vector handed to the registry. A declared font without
// embedded bytes makes member() throw, which ends the loop before later fonts are registered.
void AbstractAssetEmb::registerOutlineFonts() const {
    for (const AssetMember& m : members()) {
        if (m.kind != AssetKind::OutlineFont) continue;
        const std::span<const std::uint8_t> bytes = member(m.name).bytes;
        display::Fonts::registerOutlineFont(
            std::string(m.name),
            std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
    }
}

}  // namespace Ludora
