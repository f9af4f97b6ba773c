#pragma once
// The flag grid of the language scene: one button per language code, three to a row, in the order
// "en", "fr", "ru" / "pt", "es", "ja" / "zh", "ko".
#include <memory>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "game/Com/Ui/Uc/Globalisation/ButtonLangage.h"
#include "platform/display/DisplayObjectContainer.h"

namespace Vx {

class UcLangageSelect : public display::Sprite {
  public:
    static constexpr int kColumns = 3;

    // The flags are the pack's "Globalisation" atlas, named by code.
    explicit UcLangageSelect(Ludora::IPackAssets& asset);

    std::vector<std::shared_ptr<ButtonLangage>> buttons;
};

}  // namespace Vx
