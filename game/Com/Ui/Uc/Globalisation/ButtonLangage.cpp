/*
 * Applies the language of a tapped flag: the profile and the translation cache are set before the
 * new home scene is constructed.
 */
#include "game/Com/Ui/Uc/Globalisation/ButtonLangage.h"

#include "framework/Core/LuLudora.h"
#include "game/Bll/Bll.h"
#include "game/Bll/Model/Player/Player.h"
#include "game/Global/GlobalProperties.h"
#include "game/Scene/Home/HomeSc.h"

namespace Vx {

// The base gets its callback before _langagetype exists; that works because the callback reads it
// only on a tap.
ButtonLangage::ButtonLangage(std::string langagetype, display::TexturePtr texture)
    : ButtonTexture([this] { OnChoose(); }, std::move(texture)), _langagetype(std::move(langagetype)) {}

void ButtonLangage::OnChoose() {
    GlobalProperties::player->playerSavData.langage = _langagetype;
    GlobalProperties::bll->globalisationService().loadTranslationInCache(_langagetype);
    // Saved when the home scene ends.
    Ludora::LuLudora::setScene(std::make_shared<HomeSc>());
}

}  // namespace Vx
