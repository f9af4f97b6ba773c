/*
 * Builds the boxes of a statistics tab and fills their texts from the player's profile.
 * StatRecordOf picks a record by level name and returns it by value; each box keeps that copy in
 * `levelData`, so a later change of the profile shows only after the box's refresh. The figures
 * come from two tables that pair an icon and a label with a function formatting one value.
 * StatLinesBox lays such lines out once, and from then on only their text is rewritten.
 */
#include "game/Com/Ui/Uca/Stat/StatBoxes.h"

#include <cmath>

#include "framework/Helper/HlpTime.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Global/GlobalProperties.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {
constexpr double kCardW = CssSize::Shop_ItemBaseWidth;
constexpr double kInfoHeight = 100;
// Lines start at 44 to clear the heading, which sits at 8 and is 30 high, so ends at 38.
constexpr double kBoxPadding = 16, kLinesTop = 44;

struct LevelLook {
    std::string_view fullname, title, icon;
};
constexpr LevelLook kLevels[] = {
    {kSurvivalGlobal, "Global", "Ico_Global"},
    {"Survival_Fulmix", "Fulmix", "Ico_FulmixMode"},
    {"Survival_Twister", "Twister", "Ico_TwisterMode"},
    {"Survival_Space", "Space", "Ico_SpaceMode"},
};
// Finds a level's title and icon by exact name. An unknown name throws, so a BestScoreInfo cannot
// be built for a level outside the table. The reference stays valid because the table has static
// storage.
const LevelLook& lookOf(std::string_view fullname) {
    for (const LevelLook& l : kLevels)
        if (l.fullname == fullname) return l;
    throw std::invalid_argument("no statistics of the level " + std::string(fullname));
}

std::string countText(std::int32_t n) {
    return std::to_string(n);
}
// A negative time is raised to 0 before the cast; unsigned, -1 would otherwise read as 4294967295
// ms.
std::string timeText(std::int32_t ms) {
    return Ludora::HlpTime::MsToString(static_cast<std::uint32_t>(std::max(0, ms)));
}
// Ignores the record, since the level belongs to the player and not to a game mode; the parameter
// is there to fit `Line::value`. Fractions are dropped, so 3.7 gives "3", and without a player the
// text is "1".
std::string giftLevel(const LevelData&) {
    const double level = GlobalProperties::player ? GlobalProperties::player->playerSavData.level : 1;
    return std::to_string(static_cast<long long>(std::floor(level)));
}

// The order here is the order on screen. The lambdas must capture nothing, because `Line::value`
// is a plain function pointer, and the views point at literals, which outlive the boxes.
const std::vector<StatLinesBox::Line> kBestGameLines = {
    {"Ico_InfoStat_Time",
     "Played time: ", [](const LevelData& d) { return timeText(d.BestPartyPlayed_TimePlayed); }},
    {"Ico_InfoStat_MAvoided", "Nb Avoided Missiles: ",
     [](const LevelData& d) { return countText(d.BestPartyPlayed_NbMissileAvoided); }},
    {"Ico_InfoStat_MKilled",
     "Nb Killed Missiles: ", [](const LevelData& d) { return countText(d.BestPartyPlayed_NbMissileKilled); }},
};

const std::vector<StatLinesBox::Line> kCareerLines = {
    {"Ico_InfoStat_Level", "Level: ", giftLevel},
    {"Ico_InfoStat_Time",
     "Total Played time: ", [](const LevelData& d) { return timeText(d.Total_TimePlayed); }},
    {"Ico_InfoStat_Retry",
     "Total Nb Retry: ", [](const LevelData& d) { return countText(d.Total_NbGamePlayed); }},
    {"Ico_InfoStat_CoinsCollected",
     "Total Collected Coins: ", [](const LevelData& d) { return countText(d.Total_CoinCollected); }},
    {"Ico_InfoStat_MAvoided",
     "Total Nb Avoided Missiles: ", [](const LevelData& d) { return countText(d.Total_NbMissileAvoided); }},
    {"Ico_InfoStat_MKilled",
     "Total Nb Killed Missiles: ", [](const LevelData& d) { return countText(d.Total_NbMissileKilled); }},
    {"Ico_InfoStat_MineKilled",
     "Total Nb Destroyed Mine: ", [](const LevelData& d) { return countText(d.Total_NbMineKilled); }},
    {"Ico_InfoStat_AsteroidKilled",
     "Total Nb Destroyed Asteroid: ", [](const LevelData& d) { return countText(d.Total_NbAsteroidKilled); }},
    {"Ico_InfoStat_PlaneCrash",
     "Total Nb Destroyed Plane: ", [](const LevelData& d) { return countText(d.Total_NbPlaneCrashed); }},
};

std::shared_ptr<display::TextField> regularText(double w, double h, double size) {
    auto t = std::make_shared<BorderTextField>(w, h, "", "OpenSansRegular", size, CssColor::White);
    t->setHAlign(display::HAlign::Left);
    t->setVAlign(display::VAlign::Center);
    t->setWordWrap(false);
    return t;
}

display::TexturePtr uiTexture(Ludora::IPackAssets* asset, std::string_view name) {
    return requireTexture(*asset->GetTextureAtlas("UiCom"), name);
}
}  // namespace

// With no player, or no entry for the level, the result is a default record rather than an error,
// so the boxes can be built before anything was played. The lookup adds no entry to the profile.
LevelData StatRecordOf(std::string_view levelFullname) {
    const Player* player = GlobalProperties::player.get();
    if (!player) return {};
    if (levelFullname == kSurvivalGlobal) return player->getSuvivalGlobalLevelData();
    const auto& levels = player->playerSavData.dicLevelData;
    const auto found = levels.find(std::string(levelFullname));
    return found == levels.end() ? LevelData{} : found->second;
}

// The icon is centred on the line's height, while the text starts at a fixed 30, so the texts of a
// box line up whatever the width of their icons.
UcStatInfo::UcStatInfo(std::string_view icon, std::string text, Ludora::IPackAssets* asset) {
    auto image = std::make_shared<display::Image>(uiTexture(asset, icon));
    image->setY((kHeight - image->height()) / 2);
    addChild(image);
    // The card's width less its two side paddings and the 30 kept for the icon.
    txt = regularText(kCardW - 2 * kBoxPadding - 30, kHeight, 15);
    txt->setText(std::move(text));
    txt->setX(30);
    addChild(txt);
}

// The base is initialised before `_levelFullname`, so lookOf still reads the parameter intact; the
// move comes after.
BestScoreInfo::BestScoreInfo(Ludora::IPackAssets* asset, std::string levelFullname)
    : UcDarkCard(kCardW, kInfoHeight, uiTexture(asset, lookOf(levelFullname).icon)),
      _levelFullname(std::move(levelFullname)) {
    auto title = LabelFactory::createLabel(LabelStyleType::UiPanel_ShopItem_Title);
    title->setText(std::string(lookOf(_levelFullname).title));
    title->setPosition(kTextX, 10);
    addChild(title);
    txtBestScore = regularText(kCardW - kTextX - 8, 32, 20);
    txtBestScore->setPosition(kTextX, 54);
    addChild(txtBestScore);
    // Comes last because it writes into `txtBestScore`, which has to exist.
    refresh();
}

void BestScoreInfo::refresh() {
    levelData = StatRecordOf(_levelFullname);
    txtBestScore->setText("Best Score: " + countText(levelData.BestPartyPlayed_Score));
}

// The height follows from the number of lines: three give 44 + 3 * 28 + 12 = 140, nine give 308.
// It is computed in the base initialiser, before `lines` is moved into `_spec`.
StatLinesBox::StatLinesBox(Ludora::IPackAssets* asset, std::string_view title, std::vector<Line> lines)
    : UcDarkCard(kCardW, kLinesTop + UcStatInfo::kHeight * static_cast<double>(lines.size()) + 12, nullptr),
      _spec(std::move(lines)) {
    auto heading = regularText(kCardW - 2 * kBoxPadding, 30, 20);
    heading->setText(std::string(title));
    heading->setPosition(kBoxPadding, 8);
    addChild(heading);
    double y = kLinesTop;
    for (const Line& l : _spec) {
        auto line = std::make_shared<UcStatInfo>(l.icon, std::string(l.label), asset);
        line->setPosition(kBoxPadding, y);
        y += UcStatInfo::kHeight;
        addChild(line);
        // Pushed in the order of `_spec`, so that both vectors share one index; write depends on
        // it.
        _lines.push_back(std::move(line));
    }
}

// Replaces the whole text of each line, so the label is put in front of the value again every
// time.
void StatLinesBox::write(const LevelData& record) {
    for (std::size_t i = 0; i < _spec.size(); ++i)
        _lines[i]->txt->setText(std::string(_spec[i].label) + _spec[i].value(record));
}

BestScoreStat::BestScoreStat(Ludora::IPackAssets* asset, std::string levelFullname)
    : StatLinesBox(asset, "Best Score Stat", kBestGameLines), _levelFullname(std::move(levelFullname)) {
    // The base constructor has already made the lines that this fills.
    refresh();
}

void BestScoreStat::refresh() {
    levelData = StatRecordOf(_levelFullname);
    write(levelData);
}

CarrerStat::CarrerStat(Ludora::IPackAssets* asset) : StatLinesBox(asset, "Career Stat", kCareerLines) {
    refresh();
}

void CarrerStat::refresh() {
    levelData = StatRecordOf(kSurvivalGlobal);
    write(levelData);
}

}  // namespace Vx
