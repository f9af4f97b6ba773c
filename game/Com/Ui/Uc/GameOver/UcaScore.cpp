/*
 * Builds the score block once with placeholder values and rewrites its texts each time it appears.
 * The constructor adds the labels and the band first, then the values, the breakdown and the gift
 * bar, and that order is also the drawing order. Appears takes the current game scene and, if
 * there is one, Fill copies its counters and the profile's bests into the fields before the base
 * starts the entrance.
 */
#include "game/Com/Ui/Uc/GameOver/UcaScore.h"

#include <string>

#include "framework/Core/LuLudora.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uc/GameOver/GameOverText.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Quad.h"

namespace Vx {
namespace {
// Columns, in the block's frame (800 wide): the breakdown at the left, the score, the gift bar in
// the middle, the best, then the global sum at the right edge.
constexpr double kBandTop = 28, kBandHeight = UcaScore::kHeight - kBandTop;
// Shorter than kBandTop, so the labels at y 0 stay above the band.
constexpr double kLabelHeight = 26;
// The score column ends at 196 + 170 = 366 and the best starts at 434, which leaves 68 free around
// the centre, 400, for the gift bar.
constexpr double kScoreX = 196, kBestX = 434, kValueWidth = 170, kValueY = kBandTop + 14, kValueHeight = 56;
constexpr double kGlobalX = 636, kGlobalWidth = 156;
constexpr double kLineX = 40, kLineWidth = 150, kLineHeight = 26, kFirstLineY = kBandTop + 18;
constexpr double kIconX = 12;
constexpr double kBandAlpha = 0.6;

// The stored best of the level being played, or 0 when the scene has no party or the level has no
// entry yet. It uses find, so that reading does not add an empty entry to the profile's map.
std::int32_t levelBest(const BaseGameSc& scene) {
    const auto& party = scene.sceneContext().gamePartyContext;
    if (!party) return 0;
    const auto& levels = GlobalProperties::player->playerSavData.dicLevelData;
    const auto found = levels.find(party->GetFullName());
    return found == levels.end() ? 0 : found->second.BestPartyPlayed_Score;
}
}  // namespace

UcaScore::UcaScore(Ludora::LuScene* scene, Ludora::IPackAssets* asset) : LuUcA(scene) {
    BuildTopRow();
    BuildValues();
    BuildBreakdown(*asset);
    _ucGiftBar = std::make_shared<UcGiftBar>(scene, asset);
    // Centred on the game's width, while the columns are fixed for 800: the two agree only at that
    // width.
    _ucGiftBar->setPosition(Ludora::LuLudora::gameWidth() / 2.0, 0);
    addChild(_ucGiftBar);

    const double gameH = Ludora::LuLudora::gameHeight();
    // Vertically centred: with a game height of 480, y is (480 - 158) / 2 = 161. The hidden place
    // is just under the screen.
    DisplayProperties = {{"x", 0}, {"y", (gameH - kHeight) / 2}};
    HideProperties = {{"x", 0}, {"y", gameH}};
    TweenAnimationDelayAppear = kAppearDelay;
    SetHideProperties();
}

// Must run before the other builders: the band is translucent white and would veil any text added
// before it.
void UcaScore::BuildTopRow() {
    const struct {
        const char* text;
        double x, width;
    } labels[] = {{"Score :", kScoreX, kValueWidth},
                  {"Best :", kBestX, kValueWidth},
                  {"Global :", kGlobalX, kGlobalWidth}};
    for (const auto& l : labels) {
        auto label = MakeGameOverText(l.width, kLabelHeight, l.text, "OpenSansBold", 20, CssColor::White);
        label->setX(l.x);
        addChild(label);
    }
    auto band = std::make_shared<display::Quad>(Ludora::LuLudora::gameWidth(), kBandHeight, CssColor::White);
    band->setAlpha(kBandAlpha);
    band->setY(kBandTop);
    band->setTouchable(false);
    addChild(band);
}

// The zeros stand until the first Fill. "(All Level)" never changes, so no member keeps it.
void UcaScore::BuildValues() {
    tfScoreValue = MakeGameOverText(kValueWidth, kValueHeight, "0", "OpenSansBold", 40, CssColor::Black);
    tfScoreValue->setPosition(kScoreX, kValueY);
    tfBestValue = MakeGameOverText(kValueWidth, kValueHeight, "0", "OpenSansBold", 40, CssColor::Red);
    tfBestValue->setPosition(kBestX, kValueY);
    auto allLevel = MakeGameOverText(kGlobalWidth, 22, "(All Level)", "OpenSansRegular", 15, CssColor::Black);
    allLevel->setPosition(kGlobalX, kBandTop + 8);
    tfGlobalValue = MakeGameOverText(kGlobalWidth, 44, "0", "OpenSansBold", 30, CssColor::Black);
    tfGlobalValue->setPosition(kGlobalX, kBandTop + 32);
    for (const auto& field : {tfScoreValue, tfBestValue, allLevel, tfGlobalValue}) addChild(field);
}

// Each table row points at the members to fill, so one loop creates both the text and its icon. A
// new line needs its two members, a row here and a text in Fill.
void UcaScore::BuildBreakdown(Ludora::IPackAssets& asset) {
    const auto uiCom = asset.GetTextureAtlas("UiCom");
    const struct {
        std::shared_ptr<display::TextField>* line;
        std::shared_ptr<display::Image>* icon;
        const char* texture;
    } rows[] = {{&tfTime, &imTime, "MissileTime_icoLightMini"},
                {&tfMissilesAvoided, &imMissilesAvoided, "MissileAvoided_icoLightMini"},
                {&tfMissilesKilled, &imMissilesKilled, "MissileKilled_icoLightMini"}};
    // The lines start at 46, 76 and 106; the last ends at 132, inside the block's 158. An icon 18
    // high is centred in its line by a shift of (26 - 18) / 2 = 4.
    double y = kFirstLineY;
    for (const auto& row : rows) {
        *row.line = MakeGameOverText(kLineWidth, kLineHeight, "", "OpenSansRegular", 15, CssColor::Black,
                                     display::HAlign::Left);
        (*row.line)->setPosition(kLineX, y);
        *row.icon = std::make_shared<display::Image>(requireTexture(*uiCom, row.texture));
        (*row.icon)->setPosition(kIconX, y + (kLineHeight - (*row.icon)->quadHeight()) / 2);
        (*row.icon)->setTouchable(false);
        addChild(*row.icon);
        addChild(*row.line);
        y += kLineHeight + 4;
    }
}

// Filled before the base call, so the block comes in with its values already right. Without a
// current scene the earlier texts stay.
void UcaScore::Appears(std::any data) {
    baseGameSc = GlobalProperties::currentBaseGameSc;
    if (baseGameSc) Fill();
    LuUcA::Appears(std::move(data));
}

// Needs baseGameSc to be set. The breakdown shows raw counts beside the points they earned: 12
// missiles avoided for 60 points reads "12 Avoided = +60".
void UcaScore::Fill() {
    const SceneCounter& counter = baseGameSc->currentSceneCounter;
    tfScoreValue->setText(std::to_string(counter.Score_CurrentSceneScore));
    tfBestValue->setText(std::to_string(levelBest(*baseGameSc)));
    tfTime->setText("Time = +" + std::to_string(counter.Score_TimePlayed));
    tfMissilesAvoided->setText(std::to_string(counter.NbMissileAvoided) + " Avoided = +" +
                               std::to_string(counter.Score_NbMissileAvoided));
    tfMissilesKilled->setText(std::to_string(counter.NbMissileKilled) + " Killed = +" +
                              std::to_string(counter.Score_NbMissileKilled));
    tfGlobalValue->setText(
        std::to_string(GlobalProperties::player->getSuvivalGlobalLevelData().BestPartyPlayed_Score));
}

// The gift bar is refreshed straight after the base call, not from a completion hook.
void UcaScore::Dissapears(std::any data) {
    LuUcA::Dissapears(std::move(data));
    _ucGiftBar->refresh();
}

}  // namespace Vx
