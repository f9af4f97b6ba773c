/*
 * Fills a scrolling list with two text cards, one about the application and its components and one
 * about the team. AppInfoLines and TeamInfoLines return plain lines, and infoCard joins them into
 * a single text box and grows the card around it. The lines are gathered while the constructor
 * runs, so a card shows the values of that moment. Section titles start with "==" and the entries
 * under them are indented.
 */
#include "game/Com/Ui/Uca/Option/ListInfo.h"

#include <string_view>

#include "framework/Core/LuLudora.h"
#include "framework/LuTools/LuDevice.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Com/Ui/ControlTheme/BorderTextField.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/CssSize.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"
#include "game/Global/GlobalProperties.h"
#include "platform/physics/Version.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Version.h"

namespace Vx {
namespace {
constexpr std::string_view kIndent = "   ";
// The platform services layer (ads, social network, rating prompt, analytics, game services).
constexpr std::string_view kServicesVersion = "1.0.0";
constexpr double kTextTop = 56, kTextBottom = 14;

// "Ads" with version "1.0.0" becomes "   Ads : 1.0.0".
std::string componentLine(std::string_view label, std::string_view version) {
    return std::string(kIndent) + std::string(label) + " : " + std::string(version);
}

// The framework names the physics engine without a version; the physics layer knows it.
std::string withEngineVersion(const std::string& frameworkLine) {
    // The line has to be exactly the engine's name followed by a colon and one space. One that
    // already carries a version, or names something else, passes through unchanged.
    const bool engine = frameworkLine == std::string(physics::kEngineName) + ": ";
    return engine ? frameworkLine + std::string(physics::engineVersion()) : frameworkLine;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    // The break goes in front of a line once there is some text, so none trails at the end. {"a",
    // "", "b"} gives "a", a blank line, then "b"; empty lines at the very start would vanish.
    for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// A dark card with its icon, title and a text box that the card grows to hold.
std::shared_ptr<UcDarkCard> infoCard(const display::TextureAtlas& uiCom, std::string_view icon,
                                     std::string_view title, const std::vector<std::string>& lines,
                                     std::shared_ptr<display::TextField>& text) {
    auto card = std::make_shared<UcDarkCard>(CssSize::Shop_ItemBaseWidth, CssSize::Shop_ItemBaseHeight,
                                             requireTexture(uiCom, icon), CssSize::Shop_ItemImageHeight);
    auto label = LabelFactory::createLabel(LabelStyleType::UiPanel_ShopItem_Title);
    label->setText(std::string(title));
    label->setPosition(UcDarkCard::kTextX, 10);
    card->addChild(label);
    const double textW = card->cardWidth() - UcDarkCard::kTextX - 8;
    // The box starts 2000 high so that the text has room to be measured, and is then cut down to
    // the text's height plus 4. It is handed back through `text`, which lets the caller keep a
    // pointer to it.
    text =
        std::make_shared<BorderTextField>(textW, 2000, joined(lines), "OpenSansRegular", 15, CssColor::White);
    text->setHAlign(display::HAlign::Left);
    text->setVAlign(display::VAlign::Top);
    // Without wrapping, each entry of `lines` stays on one line; a long entry has to be split by
    // whoever supplies it.
    text->setWordWrap(false);
    text->setHeight(text->textHeight() + 4);
    text->setPosition(UcDarkCard::kTextX, kTextTop);
    card->addChild(text);
    // Needs the final height of the text box, so it comes last. A box 204 high asks for 56 + 204 +
    // 14 = 274, while a short text leaves the card at its base height.
    card->setCardHeight(std::max(card->cardHeight(), kTextTop + text->boxHeight() + kTextBottom));
    return card;
}
}  // namespace

std::vector<std::string> ListInfo::AppInfoLines() {
    std::string dataVersion;
    // Without a player the version stays empty, but its line is still listed.
    if (GlobalProperties::player) dataVersion = GlobalProperties::player->playerSavData.version;
    std::vector<std::string> lines{
        "== Application",
        std::string(kIndent) + "AppVersion: " + Ludora::LuApp::getAppVersion(),
        std::string(kIndent) + "DataVersion_Vn: " + dataVersion,
        "== Powered by :",
        std::string(kIndent) + "SDL runtime " + runtime::Device::runtimeVersion(),
    };
    // The framework's own lines come in the order it returns them; only the one naming the physics
    // engine is completed on the way.
    for (const std::string& line : Ludora::LuLudora::versionfullDescription())
        lines.push_back(std::string(kIndent) + withEngineVersion(line));
    // An empty entry, which `joined` turns into a blank line between the framework's lines and the
    // components.
    lines.emplace_back();
    lines.push_back(componentLine("UI kit", ui::kVersion));
    lines.push_back(componentLine("Ads", kServicesVersion));
    lines.push_back(componentLine("Social network", kServicesVersion));
    lines.push_back(componentLine("Rating prompt", kServicesVersion));
    lines.push_back(componentLine("Analytics", kServicesVersion));
    // The game service depends on the device: Android and iOS each list their own, and other
    // systems list none.
    if (Ludora::LuDevice::isAndroid())
        lines.push_back(componentLine("Google Play Games services", kServicesVersion));
    else if (Ludora::LuDevice::isIOS())
        lines.push_back(componentLine("Game Center", kServicesVersion));
    lines.push_back(componentLine("UI kit", ui::kVersion));
    return lines;
}

// The names are broken into lines by hand, as the text box does not wrap. A trailing comma marks a
// list that continues on the next entry.
std::vector<std::string> ListInfo::TeamInfoLines() {
    return {
        "== Developer ",
        std::string(kIndent) + "Romain Quillon",
        "== Tester ",
        std::string(kIndent) + "Lea Martin, Hugo Bernard, Chloe Petit,",
        std::string(kIndent) + "Lucas Durand, Manon Leroy, Nathan Moreau,",
        std::string(kIndent) + "Camille Fournier, Theo Girard",
        "== Backer ",
        std::string(kIndent) + "Zoe Lambert",
    };
}

ListInfo::ListInfo(double width, double height, Ludora::IPackAssets* asset) {
    const auto uiCom = asset->GetTextureAtlas("UiCom");
    // The list takes the full size given, and cards taller than it are reached by scrolling.
    _list = std::make_shared<ui::ScrollContainer>(width, height);
    _list->setLayout(MenuListLayout());
    addChild(_list);
    // Each call also sets the member passed last to the card's text box, so _appText and _teamText
    // are valid once the constructor is done.
    _list->addItem(infoCard(*uiCom, "Ico_Info", "App Info", AppInfoLines(), _appText));
    _list->addItem(infoCard(*uiCom, "Ico_Debug", "Team Info", TeamInfoLines(), _teamText));
}

}  // namespace Vx
