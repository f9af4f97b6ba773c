/*
 * Checks the two asset packs against hand-kept lists of their members and atlas pictures. The
 * lists are compared with what each pack declares, then every member is looked up by the call that
 * fits its kind. The remaining tests work on the game pack alone: the error texts of failed
 * lookups, the fonts and the sound made ready at creation, and volume, pause and resume.
 * AssetPacksTest builds a new game pack for each test on top of the sound fixture, whose step call
 * moves the time on.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "framework/Core/Asset/Sfx.h"
#include "game/AssetPack/AssetGame.h"
#include "game/AssetPack/AssetsSplach.h"
#include "tests/framework/Core/Asset/SfxFixture.h"
#include "tests/game/AssetPack/AssetList.h"

using Ludora::AssetKind;
using Ludora::AssetMember;
using Vx::AssetGame;
using Vx::AssetsSplach;

namespace {
using namespace assetlist;

// Cuts by length without comparing, so the member must really end in the suffix: "Ennemy_AtlasXml"
// has 15 characters, the suffix 9, and "Ennemy" is left.
std::string stem(std::string_view member, std::string_view suffix) {
    return std::string(member.substr(0, member.size() - suffix.size()));
}

// Looks the member up the way its users do; false when it yields nothing usable.
bool resolves(Ludora::AbstractAssetEmb& pack, const AssetMember& m) {
    const std::string name(m.name);
    switch (m.kind) {
        case AssetKind::Bitmap:
        case AssetKind::SpritesSheet:
            return pack.GetTexture(name)->width() > 0;
        case AssetKind::AtlasXml:
            // Atlases and bitmap fonts are asked for by their bare name, because the pack adds the
            // suffixes itself; the other kinds are asked for by the full member name.
            return !pack.GetTextureAtlas(stem(name, "_AtlasXml"))->getNames().empty();
        case AssetKind::FntXml:
            return pack.GetBitmapFont(stem(name, "_FntXml"))->glyph('0') != nullptr;
        case AssetKind::SkeletonXml:
        case AssetKind::DataSetXml:
        case AssetKind::ParticleXml:
            return !pack.GettXml(name)->document_element().empty();
        case AssetKind::EffectSound:
        case AssetKind::AmbienceSound:
            return pack.GetSfx(name)->length() > 0;
        case AssetKind::OutlineFont:
            return display::Fonts::outlineFont(name, 20, false) != nullptr;
    }
    // Every case returns, so only a kind without a case gets here, and it counts as unresolved.
    return false;
}

// A set makes the comparison independent of the order of declaration, but it also swallows
// duplicates. That is why the member test compares the sizes as well.
std::set<std::pair<std::string, AssetKind>> asSet(std::span<const AssetMember> members) {
    std::set<std::pair<std::string, AssetKind>> out;
    for (const AssetMember& m : members) out.insert({std::string(m.name), m.kind});
    return out;
}

std::vector<std::string> effectNames() {
    std::vector<std::string> out;
    for (const AssetMember& m : kGameMembers)
        if (m.kind == Effect) out.emplace_back(m.name);
    return out;
}

class AssetPacksTest : public SfxFixture {
  protected:
    void SetUp() override {
        // The base fixture comes first because the pack creates sounds. If the assertion below
        // fails, game stays null and the test body is skipped.
        SfxFixture::SetUp();
        // Every member a pack declares must be in the executable: a missing one is a build fault.
        ASSERT_NE(embedded::find("MissileLauncher04_Mp3_01_Sfx"), nullptr) << "the sounds are not embedded";
        game = std::make_unique<AssetGame>(1);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the pack goes before the sound fixture it was built on. The
        // font registry is static, so without the clear the fonts of one test would still be there
        // in the next.
        game.reset();
        display::Fonts::clear();
        SfxFixture::TearDown();
    }
    std::unique_ptr<AssetGame> game;
};
}  // namespace

TEST(AssetPackMembers, BothPacksDeclareEveryMemberWithItsKind) {
    EXPECT_EQ(asSet(AssetsSplach::Members()), asSet(kSplachMembers));
    EXPECT_EQ(asSet(AssetGame::Members()), asSet(kGameMembers));
    EXPECT_EQ(AssetGame::Members().size(), kGameMembers.size());  // no member declared twice
}

TEST_F(AssetPacksTest, EveryEmbeddedMemberResolvesAndEveryAtlasHoldsItsPictures) {
    AssetsSplach splach(1);
    for (auto [pack, members] :
         {std::pair<Ludora::AbstractAssetEmb*, const std::vector<AssetMember>*>{&splach, &kSplachMembers},
          {game.get(), &kGameMembers}}) {
        for (const AssetMember& m : *members) {
            // A gap is reported and skipped, so that one absent member does not keep the rest of
            // the list from being checked.
            if (!embedded::find(m.name)) {
                ADD_FAILURE() << m.name << " is declared but not embedded";
                continue;
            }
            EXPECT_TRUE(resolves(*pack, m)) << m.name;
        }
    }
    for (const auto& [atlasName, pictures] : kAtlasPictures) {
        // Only the atlas named "Splach" is taken from the splash pack; all others are looked up in
        // the game pack.
        Ludora::AbstractAssetEmb& pack =
            atlasName == "Splach" ? static_cast<Ludora::AbstractAssetEmb&>(splach) : *game;
        const auto atlas = pack.GetTextureAtlas(atlasName);
        std::vector<std::string> sequences;
        for (const std::string& picture : pictures) {
            // A trailing star marks a frame sequence: the text before it is a prefix that must
            // match at least one picture. An entry without a star must be the exact name of one
            // picture.
            if (picture.ends_with('*')) {
                sequences.push_back(picture.substr(0, picture.size() - 1));
                EXPECT_FALSE(atlas->getTextures(sequences.back()).empty()) << atlasName << ": " << picture;
            } else {
                EXPECT_NE(atlas->getTexture(picture), nullptr) << atlasName << ": " << picture;
            }
        }
        // The reverse check, that the atlas holds nothing unlisted, runs only if the list has a
        // sequence; otherwise the loop gets an empty vector. With a sequence present, each name in
        // the atlas must start with one of the prefixes, and that includes pictures listed singly.
        for (const std::string& name : sequences.empty() ? std::vector<std::string>{} : atlas->getNames())
            EXPECT_TRUE(std::any_of(sequences.begin(), sequences.end(),
                                    [&](const std::string& s) { return name.starts_with(s); }))
                << atlasName << ": " << name << " belongs to no frame sequence";
    }
}

TEST_F(AssetPacksTest, AMissingMemberRaisesThePacksText) {
    struct Case {
        std::function<void()> lookup;
        std::string message;
    };
    // A lookup puts its own text in front of the one that caused it, joined by " : ", so the atlas
    // case shows three texts in a row. OpenSansBold is the name of an outline font, and its
    // message speaks of creating the texture, not of an undeclared member.
    const Case cases[] = {
        {[&] { game->GetTextureAtlas("Ennemy"); },
         "the btimapClassName or xmlAtlasClassName do not exist in the assets class : the btimapClassName do "
         "not "
         "exist in the assets class : the pack declares no member \"Ennemy_SpritesSheet\""},
        {[&] { game->GetSfx("Hamb02_Mp3_Amb"); },
         "the soundClassName do not exist in the assets class : the pack declares no member "
         "\"Hamb02_Mp3_Amb\""},
        {[&] { game->GettXml("DsIMoveable"); },
         "the xmlClassName do not exist in the assets class : the pack declares no member \"DsIMoveable\""},
        {[&] { game->GetTexture("OpenSansBold"); },
         "the btimapClassName do not exist in the assets class : AbstractAsset - createTexture() can not "
         "create the "
         "texture"},
    };
    for (const Case& c : cases) EXPECT_EQ(thrownMessage(c.lookup), c.message);
}

TEST_F(AssetPacksTest, CreationRegistersTheFontsAndOnlyWarmsUpTheLaunchSound) {
    for (const char* outline : {"OpenSansBold", "OpenSansRegular"})
        EXPECT_NE(display::Fonts::outlineFont(outline, 20, false), nullptr) << outline;
    EXPECT_NE(display::Fonts::bitmapFont("BmpOpenSansBold"), nullptr);
    // Read straight from the map, since GetSfx might create the sound on demand; at() throws if
    // creating the pack did not put it there.
    const auto launch = game->soundsSfx.at("MissileLauncher04_Mp3_01_Sfx");
    EXPECT_FALSE(launch->playing());
    EXPECT_EQ(launch->position(), 0);
    // A resume may restart only what the pause stopped, so a sound that was never played must stay
    // silent.
    game->PauseAllSounds();
    game->ResumeAllSounds();
    EXPECT_FALSE(launch->playing());
}

TEST_F(AssetPacksTest, SetVolumeByClassReachesExactlyTheAmbienceOrTheEffects) {
    const auto ambience = game->GetSfx("Hamb01_Mp3_Amb");
    std::vector<std::shared_ptr<Ludora::Sfx>> effects;
    for (const std::string& name : effectNames()) effects.push_back(game->GetSfx(name));
    // Run before each case so that everything is back at 0.5. Otherwise the 0.9 given to the
    // ambience by "Amb" would still be there when "Sfx" is checked.
    const auto playAll = [&] {
        ambience->loop(0.5);
        for (auto& e : effects) e->play(0.5);
    };
    struct Case {
        std::string_view key;
        double ambience, effects;
    };
    for (const Case& c : {Case{"Amb", 0.9, 0.5}, Case{"Sfx", 0.5, 0.9}}) {
        playAll();
        game->SetVolume(0.9, c.key);
        EXPECT_EQ(ambience->volume(), c.ambience) << c.key;
        for (auto& e : effects) {
            ASSERT_TRUE(e->playing());
            EXPECT_EQ(e->volume(), c.effects) << c.key;
        }
    }
}

TEST_F(AssetPacksTest, TheFourLaunchMembersAreFourSounds) {
    std::set<Ludora::Sfx*> sounds;
    std::vector<std::shared_ptr<Ludora::Sfx>> launches;
    for (const char* n : {"MissileLauncher04_Mp3_01_Sfx", "MissileLauncher04_Mp3_02_Sfx",
                          "MissileLauncher04_Mp3_03_Sfx", "MissileLauncher04_Mp3_04_Sfx"}) {
        // The vector keeps every sound alive, so four different addresses in the set really mean
        // four objects.
        launches.push_back(game->GetSfx(n));
        sounds.insert(launches.back().get());
        launches.back()->play();
    }
    EXPECT_EQ(sounds.size(), 4u);
    // If two names shared one playback, stopping the first would silence another as well.
    launches[0]->stop();
    for (std::size_t i = 1; i < launches.size(); ++i) EXPECT_TRUE(launches[i]->playing()) << i;
}

TEST_F(AssetPacksTest, APauseKeepsTheAmbienceWhereItWasForTheResume) {
    const auto ambience = game->GetSfx("Hamb01_Mp3_Amb");
    ambience->loop(0.4);
    step(2.5);
    game->PauseAllSounds();
    // Time that passes during the pause must not count: the position stays at 2.5 and does not
    // become 12.5.
    step(10);
    game->ResumeAllSounds();
    ASSERT_TRUE(ambience->playing());
    EXPECT_DOUBLE_EQ(ambience->position(), 2.5);
    EXPECT_EQ(mixerVolume(*ambience), 51);
}
