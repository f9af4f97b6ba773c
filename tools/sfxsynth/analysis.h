// What `sfxsynth analyse` prints: one line of measures per sound, for checking sounds by eye.
#pragma once

#include <string>

#include "audio_file.h"
#include "measure.h"
#include "recipe.h"

namespace sfx {

std::string analysisHeader();
std::string analysisRow(const std::string& name, const Audio& a);

// The file a recipe ships as: its rendered audio in the recipe's format.
Bytes encodeSound(const Recipe& recipe, const Audio& audio);

}  // namespace sfx
