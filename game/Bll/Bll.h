// The business hub: built once when the splash has appeared, it brings the application up in a
// fixed order (profile, asset pack, data sets, translation, analytics, ads, game-service maps,
// social network, rating prompt, store-origin event, day counter) and then serves the pack, the
// data sets and the translation service, and writes the profile on request.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Core/LuQualified.h"
#include "framework/Extension/FileStorage/LuMapper.h"
#include "game/Bll/Globalisation/GlobalisationService.h"
#include "game/Bll/Model/DataSet/ConfConfigPlane.h"
#include "game/Bll/Model/DataSet/ConfILife.h"
#include "game/Bll/Model/DataSet/ConfIMoveable.h"
#include "game/Bll/Model/DataSet/ConfITimeLifeable.h"
#include "game/Bll/Model/DataSet/ItemInAppPurchase.h"
#include "game/Bll/Model/Inventory/HlpInvotory.h"
#include "game/Com/Ui/Uca/Gift/Reward.h"

namespace Ludora {
class AbstractAssetEmb;
}

namespace Vx {

// The six data sets, each keyed by its record's key attribute.
struct DicoDataSet {
    template <class R>
    using Map = std::map<Ludora::LuMapKey, R>;
    Map<ConfIMoveable> dicoConfIMoveable;
    Map<ConfITimeLifeable> dicoConfITimeLifeable;
    Map<ConfConfigPlane> dicoConfConfigPlane;
    HlpInvotory::ShopMap dicoConfConfigShop;
    Map<ConfILife> dicoConfDsILifeable;
    Map<ItemInAppPurchase> dicoConfDsConfigInAppPurchase;
};

class Bll : public Ludora::LuQualified {
public:
    static constexpr std::string_view kQualifiedName = "Vx.Bll::Bll";

    // Runs the whole start-up. Sets GlobalProperties::player itself. A pack or data set that cannot
    // be built ends the start-up with a clear message (the program cannot run without them).
    Bll();
    ~Bll() override;
    std::string_view QualifiedTypeName() const override { return kQualifiedName; }

    // The game asset pack (an AssetGame); lives as long as the hub.
    const std::shared_ptr<Ludora::AbstractAssetEmb>& assetGame() const { return assetGame_; }
    const DicoDataSet& dicoDataSet() const { return dicoDataSet_; }
    GlobalisationService& globalisationService() { return globalisationService_; }

    // Writes the profile to the save file (after copying the previous one to ".bak"); throws when
    // the write fails, after telling the player (UcSaveNotice).
    void SavPlayerdata_Local();
    // Reports the day that has just ended and clears the daily statistics.
    void TraceRetentionStat();

    std::int32_t GetMissileNumberForNextGiftLevel(std::int32_t level) const;
    Reward GetRewardCoin(std::int32_t level) const;
    Reward GetFreeCamCoin(std::int32_t level) const;

    // The save file: "vx.sav" in the application storage folder; "" when there is no such folder.
    static std::string SaveFilePath();
    // Makes the game asset pack at a texture scale (an AssetGame); tests put a pack of their own.
    static inline std::function<std::shared_ptr<Ludora::AbstractAssetEmb>(int scale)> makeAssetPack;

    // True once every step of the start-up has run.
    bool startedCompletely() const { return startedCompletely_; }

private:
    void LoadOrCreateProfile();
    void BuildPackAndDataSets();
    void StartAds();
    void StartGameService();
    void StartRatingAndStoreOrigin();
    void CountDay();

    std::shared_ptr<Ludora::AbstractAssetEmb> assetGame_;
    DicoDataSet dicoDataSet_;
    GlobalisationService globalisationService_;
    bool startedCompletely_ = false;
};

}  // namespace Vx
