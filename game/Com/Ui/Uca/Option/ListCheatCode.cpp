/*
 * Offers a text field for codes and turns a valid one into coins and an achievement. Enter in the
 * field leads to validateCode, which compares the text with a fixed table and with the codes
 * already stored in the player's profile. Touches go through onInputTouch, which decides when to
 * ask for the focus, and ClearFocus undoes that both after Enter and when the focus is lost. The
 * flag _inputHadFocus links these two and matters on Android only.
 */
#include "game/Com/Ui/Uca/Option/ListCheatCode.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "framework/LuTools/LuDevice.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Bll/Model/Player/PlayerRefTypes.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Option/MenuPanel.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"
#include "game/Dal/GameBackend/GameBackendService.h"
#include "game/Global/GlobalConf.h"
#include "game/Global/GlobalProperties.h"
#include "platform/display/Touch.h"

namespace Vx {
namespace {
constexpr double kCardHeight = 148;
constexpr double kInputWidth = 280, kInputHeight = 44;
// The editor's font is "OpenSans" regular, which the pack carries under this name.
constexpr const char* kEditorFont = "OpenSansRegular";
constexpr double kEditorFontSize = 30;

// The coins each code grants. A new entry here is enough for validateCode to accept it, provided
// that it fits the field's limit of 20 characters.
constexpr ListCheatCode::Code kCodes[] = {
    {CheatCodesType::SkyIsTheLimit, 3000},
    {CheatCodesType::FulmixRush, 1000},
};

std::string upper(std::string_view s) {
    std::string out(s);
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}
}  // namespace

std::span<const ListCheatCode::Code> ListCheatCode::Codes() {
    return kCodes;
}

void ListCheatCode::initializeGlobals() {
    // The runtime has no stage context menu to switch off, and the kit draws every text with the
    // runtime's text engine already: only the editor's look is set here.
    ui::TextEditorStyle& style = ui::TextInput::defaultStyle();
    style.fontName = kEditorFont;
    style.fontSize = kEditorFontSize;
    style.color = CssColor::Black;
    const bool android = Ludora::LuDevice::isAndroid();
    style.returnKeyLabel = android ? "default" : "next";
    style.softKeyboardType = android ? "default" : "contact";
}

ListCheatCode::ListCheatCode(double width, double height, Ludora::IPackAssets* asset) : _asset(asset) {
    // Runs before the text field below is created, so that the default style is already set by
    // then.
    initializeGlobals();
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    _list = std::make_shared<ui::ScrollContainer>(width, height);
    _list->setLayout(MenuListLayout());
    addChild(_list);

    _card = std::make_shared<UcDarkCard>(CssSize::Shop_ItemBaseWidth, kCardHeight,
                                         requireTexture(*uiCom, "Ico_Debug"), CssSize::Shop_ItemImageWidth);
    auto title = LabelFactory::createLabel(LabelStyleType::UiPanel_ShopItem_Title);
    title->setText("Cheat codes");
    title->setPosition(UcDarkCard::kTextX, 10);
    _card->addChild(title);
    auto explanation = LabelFactory::createLabel(LabelStyleType::UiPanel_ShopItem_Span);
    explanation->setText("Enter your cheat code:");
    explanation->setPosition(UcDarkCard::kTextX, 54);
    _card->addChild(explanation);

    _input = std::make_shared<ui::TextInput>(kInputWidth, kInputHeight);
    _input->setBackground(CssColor::White);
    _input->setMaxChars(kMaxChars);
    _input->setEditable(true);
    // The kit's own text field: it takes the switch as it stands when the list is made.
    _input->textField().border = GlobalConf::DEBUG_DISPLAY_TEXTBOX_BORDER;
    // Centred across the card and 14 units above its lower edge: y = 148 - 44 - 14 = 90.
    _input->setPosition((_card->cardWidth() - kInputWidth) / 2, kCardHeight - kInputHeight - 14);
    _card->addChild(_input);
    _list->addItem(_card);

    _input->addEventListener(display::events::Touch, [this](display::Event& e) { onInputTouch(e); });
    // The focus is given up before the check, and the event stops here so that no parent handles
    // the same key press.
    _input->addEventListener(ui::events::Enter, [this](display::Event& e) {
        ClearFocus();
        validateCode();
        e.stopPropagation();
    });
    _input->addEventListener(ui::events::FocusOut, [this](display::Event&) { ClearFocus(); });
}

void ListCheatCode::onInputTouch(display::Event& e) {
    auto& touch = static_cast<display::TouchEvent&>(e);
    const display::Touch* t = touch.getTouch(_input.get(), display::TouchPhase::Ended);
    // Only a finished touch that nothing else has claimed gives the focus, so a press that is
    // still held down does not open the keyboard.
    if (t && !t->claimed) {
        if (!Ludora::LuDevice::isAndroid()) {
            _input->setFocus();
        } else if (!_inputHadFocus) {
            _input->setFocus();
            _inputHadFocus = true;
        }
    }
    // Stops the touch in every phase, claimed or not, so the containers above the field do not
    // receive it.
    e.stopPropagation();
}

void ListCheatCode::ClearFocus() {
    _inputHadFocus = false;
    _input->clearFocus();
}

// A player must be loaded, because the profile is read even when the code turns out to be unknown.
void ListCheatCode::validateCode() {
    const std::string typed = upper(_input->text());
    const Code* match = nullptr;
    for (const Code& c : kCodes)
        if (typed == upper(c.code)) match = &c;
    Player* player = GlobalProperties::player.get();
    auto& used = player->playerSavData.vecCheatCodesUsed;
    // A code must be known and not yet used. A used one therefore takes the same path as an
    // unknown one, with the lock sound and a false in analytics.
    const bool redeemed = match && !CheatCodesService::CheatCodeIsAlreadyUse(used, match->code);
    if (redeemed) {
        PlayInterfaceSound(*_asset, InterfaceSound::Buy);
        // The list of used codes is optional and is created by the first redeemed code.
        if (!used) used.emplace();
        // Stores the spelling from the table, not the one typed, which is the form the check above
        // looks up next time.
        used->emplace_back(match->code);
        player->AddCoins(match->coins);
        GAnaliticsWrapper::TrackEventCheatCodes(true);
        GameBackendService::UnlockAchivement("achievementCheater");
    } else {
        PlayInterfaceSound(*_asset, InterfaceSound::Lock);
        GAnaliticsWrapper::TrackEventCheatCodes(false);
    }
    // Emptied after either result, so a rejected code has to be typed again in full.
    _input->setText("");
}

}  // namespace Vx
