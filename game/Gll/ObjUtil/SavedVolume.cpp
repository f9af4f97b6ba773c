/*
 * Reads the volumes from the global player's settings at each call, keeping no copy, so a changed
 * setting counts from the next call on.
 */
#include "game/Gll/ObjUtil/SavedVolume.h"

#include "game/Bll/Model/Player/Player.h"
#include "game/Global/GlobalProperties.h"

namespace Vx {
namespace {

const GameSettings* settings() {
    const auto& player = GlobalProperties::player;
    if (!player || !player->playerSavData.gameSettings) return nullptr;
    return &*player->playerSavData.gameSettings;
}

}  // namespace

double SavedVolumeSfx() {
    const GameSettings* s = settings();
    return s ? s->VolumeSfx : 1.0;
}

double SavedVolumeAmb() {
    const GameSettings* s = settings();
    return s ? s->VolumeAmb : 1.0;
}

}  // namespace Vx
