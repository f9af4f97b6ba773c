/*
 * Answers whether a profile list holds a given text: both public tests share one linear search,
 * and an absent list counts as not holding it.
 */
#include "game/Bll/Model/Player/PlayerRefTypes.h"

#include <algorithm>

namespace Vx {
namespace {

bool Holds(const TextList& list, std::string_view text) {
    return list && std::find(list->begin(), list->end(), text) != list->end();
}

}  // namespace

bool ActionRealisedService::ActionIsRealised(const TextList& markers, std::string_view marker) {
    return Holds(markers, marker);
}

bool CheatCodesService::CheatCodeIsAlreadyUse(const TextList& codesUsed, std::string_view code) {
    return Holds(codesUsed, code);
}

}  // namespace Vx
