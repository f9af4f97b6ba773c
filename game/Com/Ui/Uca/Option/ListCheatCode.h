#pragma once
// The options' second tab: one card with the promotional-code field. A code the game knows, typed
// in any letter case, grants its coins and the "achievementCheater" achievement once per profile;
// a used or unknown code only plays the lock sound. Analytics hears whether the code was valid,
// never the text typed. Building the tab also sets the text inputs' style for the whole
// application.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uca/Option/UcDarkCard.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TextInput.h"

namespace Vx {

class ListCheatCode : public display::DisplayObjectContainer {
  public:
    static constexpr int kMaxChars = 20;

    struct Code {
        std::string_view code;  // the defined form, stored once redeemed
        std::int32_t coins;
    };
    static std::span<const Code> Codes();

    // `asset` is not owned and outlives the tab.
    ListCheatCode(double width, double height, Ludora::IPackAssets* asset);

    // The text inputs' font, size and colour, and the soft keyboard asked for.
    static void initializeGlobals();

    // Checks the field's text against the codes, then empties the field.
    void validateCode();
    // Takes the focus away from the field (closing the soft keyboard).
    void ClearFocus();

    ui::TextInput& input() { return *_input; }
    bool inputHadFocus() const { return _inputHadFocus; }

  private:
    void onInputTouch(display::Event& e);

    Ludora::IPackAssets* _asset;
    std::shared_ptr<ui::ScrollContainer> _list;
    std::shared_ptr<UcDarkCard> _card;
    std::shared_ptr<ui::TextInput> _input;
    bool _inputHadFocus = false;
};

}  // namespace Vx
