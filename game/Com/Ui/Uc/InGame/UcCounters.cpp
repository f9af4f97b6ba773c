/*
 * Keeps the HUD's numbers in step with the profile and the running scene by polling, with no
 * events. The coin and whole-number counters remember the last value shown and rewrite their text
 * only on a change, while the clock is rewritten at each update. The number counters share one
 * Start and Update and differ only in Read, which reports false when no scene is current, and the
 * text then stays as it was.
 */
#include "game/Com/Ui/Uc/InGame/UcCounters.h"

#include "framework/Helper/HlpString.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/_Base/BaseGameSc.h"
#include "platform/display/Image.h"

namespace Vx {
namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr const char* kBitmapFont = "BmpOpenSansBold";
constexpr const char* kOutlineFont = "OpenSansRegular";
constexpr double kCoinTextWidth = 110, kCoinTextHeight = 40, kCoinGap = 4, kCoinSize = 23;
constexpr double kLabelWidth = 70, kLabelGap = 4, kValueWidth = 110, kCounterHeight = 22, kCounterSize = 15;

std::shared_ptr<display::TextField> MakeText(double width, double height, std::string text, const char* font,
                                             double size, display::HAlign align) {
    auto field = std::make_shared<BorderTextField>(width, height, std::move(text), font, size, kWhite);
    field->setHAlign(align);
    field->setVAlign(display::VAlign::Center);
    return field;
}

// Gives 0 when there is no profile, so the HUD can be built without one.
std::int64_t PlayerCoins() {
    return GlobalProperties::player
               ? static_cast<std::int64_t>(GlobalProperties::player->playerSavData.current_NbCoins)
               : 0;
}

// Pads with zeros on the left: 7 in 2 digits gives "07".
std::string Padded(std::uint32_t value, std::uint32_t digits) {
    return Ludora::HlpString::paddingLeft(std::to_string(value), "0", digits);
}
}  // namespace

// The text is right already, but _lastCount is still -1, so the first Update writes it once more.
UcTpirseBigFrm::UcTpirseBigFrm(Ludora::LuScene* scene, const display::TextureAtlas& uiCom)
    : UcInGameElement(scene) {
    _text = MakeText(kCoinTextWidth, kCoinTextHeight, std::to_string(PlayerCoins()), kBitmapFont, kCoinSize,
                     display::HAlign::Right);
    addChild(_text);
    auto coin = std::make_shared<display::Image>(requireTexture(uiCom, "Item_Coin"));
    coin->setPosition(kCoinTextWidth + kCoinGap, (kCoinTextHeight - coin->quadHeight()) / 2);
    addChild(coin);
    _coin = coin;
}

void UcTpirseBigFrm::Update() {
    const std::int64_t coins = PlayerCoins();
    if (coins == _lastCount) return;
    _lastCount = coins;
    _text->setText(std::to_string(coins));
}

// The label ends at 70 and the value starts at 74, so the values of stacked counters line up
// whatever their labels.
UcLabelCounter::UcLabelCounter(Ludora::LuScene* scene, std::string label) : UcInGameElement(scene) {
    _label = MakeText(kLabelWidth, kCounterHeight, std::move(label), kOutlineFont, kCounterSize,
                      display::HAlign::Right);
    _value = MakeText(kValueWidth, kCounterHeight, "unk", kBitmapFont, kCounterSize, display::HAlign::Left);
    _value->setX(kLabelWidth + kLabelGap);
    addChild(_label);
    addChild(_value);
}

// Example: 1 minute, 5 seconds and 42 milliseconds show as "01:05:0042".
void UcTimeCount::Update() {
    const BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    if (!scene) return;
    const Ludora::FrameTimer& clock = scene->counterTime;
    setValueText(Padded(clock.minutes(), 2) + ":" + Padded(clock.seconds(), 2) + ":" +
                 Padded(clock.milliseconds(), 4));
}

// The number and its text change together here, so that the comparison in Update holds.
void UcNumberCounter::setValueShown(int value) {
    _valueShown = value;
    setValueText(std::to_string(value));
}

// Writes without comparing: _valueShown begins at 0, so a count of 0 would look unchanged and
// leave "unk" on screen.
void UcNumberCounter::Start() {
    int value = 0;
    if (Read(value)) setValueShown(value);
}

// Compares first, so the text is not rebuilt on frames where the count stands still.
void UcNumberCounter::Update() {
    int value = 0;
    if (Read(value) && value != _valueShown) setValueShown(value);
}

// Both outcomes count: 12 avoided and 3 destroyed show 15.
bool UcMissileCount::Read(int& out) const {
    const BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    if (!scene) return false;
    out = scene->currentSceneCounter.NbMissileAvoided + scene->currentSceneCounter.NbMissileKilled;
    return true;
}

bool UcWaveCount::Read(int& out) const {
    const BaseGameSc* scene = GlobalProperties::currentBaseGameSc;
    if (!scene) return false;
    out = scene->currentSceneCounter.NbWave;
    return true;
}

}  // namespace Vx
