/*
 * Exercises an asset pack from lookup to disposal with no media file on disk. TestPack declares
 * its members in kMembers and serves their bytes from embedded(); the base class turns those bytes
 * into textures, atlases, fonts, XML documents and sounds when a test asks for them by name. The
 * tests then check what is shared or rebuilt, which message a failed lookup carries, and how
 * pausing, volume and disposal reach the assets. PackTest builds on SfxFixture because the sounds
 * need an open mixer and a clock stepped by hand.
 */
#include "framework/Core/Asset/AbstractAssetEmb.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/Core/Asset/Sfx.h"
#include "framework/Core/Asset/WavSfx.h"
#include "tests/framework/Core/Asset/SfxFixture.h"
#include "tests/framework/Core/Asset/TestMedia.h"

using namespace Ludora;

namespace {
std::vector<std::uint8_t> text(std::string_view s) {
    return {s.begin(), s.end()};
}

// Member bytes as the program would embed them: made once, alive for the whole run.
const std::map<std::string, std::vector<std::uint8_t>, std::less<>>& embedded() {
    // Never freed, so the spans handed out by embeddedBytes stay valid for as long as the program
    // runs. The sound entries take begin() and end() from two separate wav() calls, which works
    // only because wav() returns the same cached buffer for the same length.
    static const auto* bytes = new std::map<std::string, std::vector<std::uint8_t>, std::less<>>{
        {"Dot", testmedia::png(4, 2, 0xFFFF0000)},
        {"Sheet_SpritesSheet", testmedia::png(8, 8, 0xFF00FF00)},
        {"Sheet_AtlasXml",
         text(R"(<TextureAtlas><SubTexture name="A" x="0" y="0" width="4" height="4"/></TextureAtlas>)")},
        {"Sheet_FntXml",
         text(R"(<font><info face="SheetFace" size="8"/><common lineHeight="8" base="6"/>)"
              R"(<chars><char id="65" x="0" y="0" width="4" height="4" xadvance="5"/></chars></font>)")},
        {"Broken_SpritesSheet", testmedia::png(2, 2, 0xFF0000FF)},
        {"Broken_AtlasXml", text("<TextureAtlas><SubTexture")},
        {"Data_Xml", text(R"(<root><record id="1"/></root>)")},
        {"Bad_Xml", text("<root>")},
        {"Hamb01_Mp3_Amb", {testmedia::wav(4).begin(), testmedia::wav(4).end()}},
        {"Boom_Mp3_Sfx", {testmedia::wav(3).begin(), testmedia::wav(3).end()}},
        {"Launch_Mp3_01_Sfx", {testmedia::wav(2).begin(), testmedia::wav(2).end()}},
    };
    return *bytes;
}

// Sheet has a picture, an atlas and a font. Broken has a picture, an atlas that does not parse and
// no font entry, so a lookup can be made to fail at different stages.
constexpr AssetMember kMembers[] = {
    {"Dot", AssetKind::Bitmap},
    {"Sheet_SpritesSheet", AssetKind::SpritesSheet},
    {"Sheet_AtlasXml", AssetKind::AtlasXml},
    {"Sheet_FntXml", AssetKind::FntXml},
    {"Broken_SpritesSheet", AssetKind::SpritesSheet},
    {"Broken_AtlasXml", AssetKind::AtlasXml},
    {"Data_Xml", AssetKind::DataSetXml},
    {"Bad_Xml", AssetKind::DataSetXml},
    {"Hamb01_Mp3_Amb", AssetKind::AmbienceSound},
    {"Boom_Mp3_Sfx", AssetKind::EffectSound},
    {"Launch_Mp3_01_Sfx", AssetKind::EffectSound},
    {"Ghost_Mp3_Sfx", AssetKind::EffectSound},  // declared, not embedded
};

class TestPack : public AbstractAssetEmb {
  public:
    // The base accepts only a pointer to the object under construction, which is why the pack
    // passes its own this.
    explicit TestPack(int scale = 1) : AbstractAssetEmb(this, scale) {}
    std::span<const AssetMember> members() const override { return kMembers; }

  protected:
    std::optional<std::span<const std::uint8_t>> embeddedBytes(std::string_view member) const override {
        auto it = embedded().find(member);
        // No value means declared but not embedded, which is how Ghost_Mp3_Sfx gets its own error
        // message.
        if (it == embedded().end()) return std::nullopt;
        return std::span<const std::uint8_t>(it->second);
    }
};

class PackTest : public SfxFixture {
  protected:
    void TearDown() override {
        // The font registry is static, so names registered by one test are removed before the
        // next.
        display::Fonts::clear();
        SfxFixture::TearDown();
    }
    // Declared in the derived fixture, so it is destroyed before the engine and the native stage
    // of SfxFixture.
    TestPack pack;
};
}  // namespace

TEST(PackConstruction, TheBaseRefusesAReferenceOtherThanItself) {
    struct Foreign : AbstractAssetEmb {
        explicit Foreign(AbstractAssetEmb* self) : AbstractAssetEmb(self) {}
        std::span<const AssetMember> members() const override { return {}; }
        std::optional<std::span<const std::uint8_t>> embeddedBytes(std::string_view) const override {
            return {};
        }
    };
    TestPack other;
    // A null pointer and a different live pack are both refused: the check is for identity, not
    // merely for a non-null value.
    for (AbstractAssetEmb* self :
         {static_cast<AbstractAssetEmb*>(nullptr), static_cast<AbstractAssetEmb*>(&other)}) {
        try {
            Foreign f(self);
            ADD_FAILURE() << "accepted";
        } catch (const IllegalOperationError& e) {
            EXPECT_STREQ(
                e.what(),
                "Abstract class did not receive reference to self. MyAbstractType cannot be instantiated "
                "directly.");
        }
    }
}

TEST_F(PackTest, TexturesAtlasesFontsAndSoundsAreMadeOnceAndShared) {
    EXPECT_EQ(pack.GetTextureAtlas("Sheet"), pack.GetTextureAtlas("Sheet"));
    const auto font = pack.GetBitmapFont("Sheet");
    EXPECT_EQ(font, pack.GetBitmapFont("Sheet"));
    EXPECT_EQ(pack.textures.size(), 1u);  // the atlas and the font share their sheet
    EXPECT_EQ(pack.GetTextureAtlas("Sheet")->texture(), pack.GetTexture("Sheet_SpritesSheet"));
    // Atlases are keyed by the full name of the sheet member, not by the short name given to the
    // lookup.
    EXPECT_EQ(pack.texturesAtlas.count("Sheet_SpritesSheet"), 1u);
    EXPECT_EQ(display::Fonts::bitmapFont("SheetFace"), font.get());
    EXPECT_EQ(pack.GetSfx("Boom_Mp3_Sfx"), pack.GetSfx("Boom_Mp3_Sfx"));
    EXPECT_NE(pack.GetSfx("Boom_Mp3_Sfx")->sound(), pack.GetSfx("Launch_Mp3_01_Sfx")->sound());
    EXPECT_NE(pack.GetTextureAtlas("Sheet")->getTexture("A"), nullptr);
}

TEST_F(PackTest, EveryXmlLookupParsesANewDocument) {
    const auto a = pack.GettXml("Data_Xml"), b = pack.GettXml("Data_Xml");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->child("root").child("record").attribute("id").as_int(), 1);
    EXPECT_EQ(b->child("root").child("record").attribute("id").as_int(), 1);
    // A parsed document goes to the caller and is not kept, so one caller's edits cannot reach
    // another's.
    EXPECT_TRUE(pack.xmls.empty());
}

TEST_F(PackTest, TheTextureScaleDividesTheSize) {
    TestPack doubled(2);
    EXPECT_EQ(doubled.GetScaleTexture(), 2);
    // Dot is 4 pixels wide, so scale 2 gives 4 / 2 = 2.
    EXPECT_EQ(doubled.GetTexture("Dot")->width(), 2);
    EXPECT_EQ(pack.GetTexture("Dot")->width(), 4);
}

TEST_F(PackTest, AFailedLookupRaisesItsFixedText) {
    // Each kind of lookup puts its fixed text before the cause, and nested lookups add up:
    // GetTextureAtlas("Nope") asks for Nope_SpritesSheet, the texture lookup fails with its own
    // text, and the atlas text goes in front of that.
    const std::string texture = "the btimapClassName do not exist in the assets class : ";
    const std::string atlas = "the btimapClassName or xmlAtlasClassName do not exist in the assets class : ";
    const std::string font = "the btimapClassName or xmlFontClassName  do not exist in the assets class : ";
    const std::string xml = "the xmlClassName do not exist in the assets class : ";
    const std::string sound = "the soundClassName do not exist in the assets class : ";
    struct Case {
        std::function<void()> lookup;
        std::string message;
    };
    const Case cases[] = {
        {[&] { pack.GetTexture("Nope"); }, texture + "the pack declares no member \"Nope\""},
        {[&] { pack.GetTexture("Boom_Mp3_Sfx"); },
         texture + "AbstractAsset - createTexture() can not create the texture"},
        {[&] { pack.GetTextureAtlas("Nope"); },
         atlas + texture + "the pack declares no member \"Nope_SpritesSheet\""},
        {[&] { pack.GetTextureAtlas("Broken"); }, atlas + "texture atlas: XML does not parse"},
        {[&] { pack.GetBitmapFont("Broken"); }, font + "the pack declares no member \"Broken_FntXml\""},
        {[&] { pack.GettXml("Bad_Xml"); }, xml + "the XML does not parse: Start-end tags mismatch"},
        {[&] { pack.GettXml("Dot"); }, xml + "the member \"Dot\" holds no XML"},
        {[&] { pack.GetSfx("Ghost_Mp3_Sfx"); }, sound + "the member \"Ghost_Mp3_Sfx\" is not embedded"},
        {[&] { pack.GetSfx("Dot"); }, sound + "Sfx source needs to be of type Class or Sound"},
        {[&] { pack.GetWavSfx("Dot"); }, sound + "WavSfx source needs to be of type Class or WavSound"},
    };
    for (const Case& c : cases) EXPECT_EQ(thrownMessage(c.lookup), c.message);
    // Nothing failed is kept; the sheet made on the way to the broken atlas is.
    EXPECT_TRUE(pack.texturesAtlas.empty());
    EXPECT_TRUE(pack.bitmapFonts.empty());
    EXPECT_TRUE(pack.soundsSfx.empty());
    EXPECT_EQ(pack.textures.count("Broken_SpritesSheet"), 1u);
    EXPECT_EQ(pack.textures.count("Nope"), 0u);
}

TEST_F(PackTest, ResumeAllSoundsContinuesWhatThePauseStoppedAndLeavesTheRestSilent) {
    const auto ambience = pack.GetSfx("Hamb01_Mp3_Amb"), boom = pack.GetSfx("Boom_Mp3_Sfx");
    const auto warmedUp = pack.GetSfx("Launch_Mp3_01_Sfx");
    // Played and stopped within one frame, so its position is still 0 and there is nothing to
    // continue.
    warmedUp->play();
    warmedUp->stop();
    ambience->play();
    boom->play();
    // 2.5 s is inside both the 4 s ambience and the 3 s effect, so neither has reached its end;
    // the effect is then ended by hand, which leaves nothing of it to resume.
    step(2.5);
    endNaturally(*boom);
    pack.PauseAllSounds();
    EXPECT_FALSE(ambience->playing());
    step(1);
    pack.ResumeAllSounds();
    EXPECT_TRUE(ambience->playing());
    EXPECT_DOUBLE_EQ(ambience->position(), 2.5);
    EXPECT_FALSE(boom->playing());
    EXPECT_FALSE(warmedUp->playing());
}

TEST_F(PackTest, SetVolumeReachesThePlayingSoundsOfItsClass) {
    struct Case {
        std::string key;
        double ambience, effect;  // volumes after the change
    };
    // A key picks sounds by class: Amb and Sfx reach one class each, AllSound reaches both. The
    // lower-case amb matches neither, so both volumes stay at 0.5.
    const Case cases[] = {{"Amb", 0.9, 0.5}, {"Sfx", 0.5, 0.9}, {"AllSound", 0.9, 0.9}, {"amb", 0.5, 0.5}};
    for (const Case& c : cases) {
        TestPack p;
        const auto ambience = p.GetSfx("Hamb01_Mp3_Amb"), effect = p.GetSfx("Boom_Mp3_Sfx");
        const auto idle = p.GetWavSfx("Launch_Mp3_01_Sfx");
        // A stopped sound keeps its 0.5 under each key, as the change reaches playing sounds only.
        idle->play(0.5);
        idle->stop();
        ambience->play(0.5);
        effect->play(0.5);
        p.SetVolume(0.9, c.key);
        EXPECT_EQ(ambience->volume(), c.ambience) << c.key;
        EXPECT_EQ(effect->volume(), c.effect) << c.key;
        EXPECT_EQ(idle->volume(), 0.5) << c.key;
    }
}

TEST_F(PackTest, DisposingReleasesTheUploadsAndMayBeRepeated) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    const auto base = pack.GetTextureAtlas("Sheet")->texture()->base();
    bool created = false;
    // The first call uploads the texture for this renderer and the second finds that upload, so
    // created turns false. It can turn true again below only if disposal dropped the upload.
    base->textureFor(renderer, &created);
    base->textureFor(renderer, &created);
    EXPECT_FALSE(created);
    pack.DisposeAllAssets();
    pack.End();
    base->textureFor(renderer, &created);
    EXPECT_TRUE(created);
    // SDL destroys a renderer's textures together with it, so the bitmap has to forget them first.
    // The surface goes last because the renderer draws into it.
    base->forgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
