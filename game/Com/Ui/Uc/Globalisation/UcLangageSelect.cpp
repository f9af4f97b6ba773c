/*
 * Builds the grid of language flags in one pass, filling rows from left to right.
 */
#include "game/Com/Ui/Uc/Globalisation/UcLangageSelect.h"

#include "game/Bll/Globalisation/GlobalisationService.h"
#include "game/Com/Ui/ControlTheme/ThemeTextures.h"

namespace Vx {
namespace {
// The order here is the order on screen. Each code is also a texture name, so a new one needs its
// flag in the atlas.
constexpr std::string_view kCodes[] = {E_LangageTypeRef::en, E_LangageTypeRef::fr, E_LangageTypeRef::ru,
                                       E_LangageTypeRef::pt, E_LangageTypeRef::es, E_LangageTypeRef::ja,
                                       E_LangageTypeRef::zh, E_LangageTypeRef::ko};
constexpr double kCellW = 116, kCellH = 94;
}  // namespace

UcLangageSelect::UcLangageSelect(Ludora::IPackAssets& asset) {
    const auto flags = asset.GetTextureAtlas("Globalisation");
    for (std::string_view code : kCodes) {
        // Taken before the push, so it is this button's index: the fifth, i = 4, lands in column 1
        // of row 1, at (116, 94).
        const int i = static_cast<int>(buttons.size());
        auto button = std::make_shared<ButtonLangage>(std::string(code), requireTexture(*flags, code));
        button->setPosition((i % kColumns) * kCellW, (i / kColumns) * kCellH);
        addChild(button);
        buttons.push_back(button);
    }
}

}  // namespace Vx
