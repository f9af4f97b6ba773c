#pragma once
// The player's saved volumes (GameSettings), which every gameplay sound plays at; 1 while there is
// no profile or no settings.
namespace Vx {

double SavedVolumeSfx();
double SavedVolumeAmb();

}  // namespace Vx
