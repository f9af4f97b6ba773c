/*
 * Declares the game's pack as a list of full member names with their kinds, and finds the bytes of
 * a member by that same name among the files embedded in the program. The list is built on the
 * first call of Members() and shared by every later one, with or without an instance. The
 * constructor then uses the pack itself, through the base class, to make fonts ready and to
 * prepare one sound.
 */
#include "game/AssetPack/AssetGame.h"

#include "framework/Core/Asset/Sfx.h"
#include "game/AssetPack/PackMembers.h"

namespace Vx {

using Ludora::AssetKind;

AssetGame::AssetGame(int scaleFactorTexture) : AbstractAssetEmb(this, scaleFactorTexture) {
    registerOutlineFonts();
    // The result is dropped, since the call is made only for its side effect of registering the
    // font.
    GetBitmapFont("BmpOpenSansBold");
    const auto launch = GetSfx("MissileLauncher04_Mp3_01_Sfx");
    // Played and stopped at once, so that the first real launch in the game does not have to do
    // the sound's first-time preparation.
    launch->play();
    launch->stop();
}

std::span<const Ludora::AssetMember> AssetGame::Members() {
    // A local static: the lambda runs once, inside the PackMembers constructor, and the list then
    // lasts until the program ends. The spans handed out and the names they view therefore stay
    // valid for the whole run.
    static const PackMembers members([](PackMembers& m) {
        // Atlases, skeletons and the bitmap font are given by short names that get their suffixes
        // on the way in: "Planes" declares "Planes_SpritesSheet" and "Planes_AtlasXml", and "Wall"
        // declares those two forms plus "Wall_skeletonXml". Names given to add are stored
        // unchanged, which is why they already end in "_Xml" or "_Sfx" where needed. They have to
        // match the strings used to ask for them, such as "DsIMoveable_Xml" in the business hub.
        m.add(AssetKind::OutlineFont, {"OpenSansBold", "OpenSansRegular"})
            .bitmapFont("BmpOpenSansBold")
            .atlases({"Globalisation", "Ennemies", "Planes", "PlanesSubState", "Collectable",
                      "CollectableBig", "ExplosionWhite", "ExplosionYellow", "Background", "UiInGame",
                      "UiCom", "UiInAppPurchase", "UiHome"})
            .skeletons({"FxFireGun", "SayanEffect", "HeatSource", "Wall", "TapTo", "VxTitle", "GiftBox",
                        "Tuto", "LaserGun"})
            .add(AssetKind::Bitmap,
                 {"MissileSmokePart", "StarPart", "WaterTrailPart", "BackgroundSpace_Sprite"})
            .add(AssetKind::ParticleXml,
                 {"MissileSmokeTrail_Pex", "ImmortalStar_Pex", "WaterTrail_Pex", "GiftCoinExplosion_Pex"})
            .add(AssetKind::DataSetXml, {"DsIMoveable_Xml", "DsITimeLifeable_Xml", "DsConfigPlane_Xml",
                                         "DsConfigShop_Xml", "DsILifeable_Xml", "DsConfigInAppPurchase_Xml",
                                         "DsConfigAchivementRef_Xml", "DsConfigLeaderboardRef_Xml"})
            .add(AssetKind::AmbienceSound, {"Hamb01_Mp3_Amb"})
            .add(AssetKind::EffectSound, {"Plane_JetLooped_Mp3_Sfx",
                                          "MissileLauncher04_Mp3_01_Sfx",
                                          "MissileLauncher04_Mp3_02_Sfx",
                                          "MissileLauncher04_Mp3_03_Sfx",
                                          "MissileLauncher04_Mp3_04_Sfx",
                                          "Alarm_Mp3_Sfx",
                                          "SlowMo_Mp3_Sfx",
                                          "Wind01_Mp3_Sfx",
                                          "Explosion_Mp3_Sfx",
                                          "Coin_Mp3_Sfx",
                                          "PowerUp_Mp3_Sfx",
                                          "Garage_Mp3_Sfx",
                                          "FireGun_Mp3_Sfx",
                                          "Shield_Mp3_Sfx",
                                          "Invisible_Mp3_Sfx",
                                          "Immortal_Mp3_Sfx",
                                          "Phoenix_Mp3_Sfx",
                                          "Emp_Mp3_Sfx",
                                          "HeatSource_Mp3_Sfx",
                                          "Wall_Mp3_Sfx",
                                          "LaserGun_Mp3_Sfx",
                                          "LaserGunM02_Mp3_Sfx",
                                          "Bt_Buy_Mp3_Sfx",
                                          "Bt_In_Mp3_Sfx",
                                          "Bt_Out_Mp3_Sfx",
                                          "Bt_Lock_Mp3_Sfx",
                                          "Gift_Mp3_Sfx",
                                          "Gift_MultiCoins_Mp3_Sfx",
                                          "Pb_Up_Mp3_Sfx",
                                          "CoinX3_Mp3_Sfx"});
    });
    return members.list();
}

// Expects the full member name, suffix included; a short name such as "Planes" is not one the list
// declares.
std::optional<std::span<const std::uint8_t>> AssetGame::embeddedBytes(std::string_view member) const {
    return embeddedMember(member);
}

}  // namespace Vx
