/*
 * Shows a component in place of the group's appeared members and later brings those back, using
 * the remembered list to link the two calls.
 */
#include "framework/Extension/Uc/LuUcaManagerOneOfAllVisible.h"

namespace Ludora {

void LuUcaManagerOneOfAllVisible::addLuUca(std::shared_ptr<LuUcA> component) {
    if (component) group_.push_back(std::move(component));
}

void LuUcaManagerOneOfAllVisible::doApparition(LuUcA& component, std::any data) {
    for (const auto& member : group_) {
        // Only the settled state counts: a member whose state is still appears is neither hidden
        // nor remembered.
        if (member->stateType() != LuUcAStateType::appeared) continue;
        remembered_.push_back(member);
        member->SetHideProperties();
    }
    component.Appears(std::move(data));
}

void LuUcaManagerOneOfAllVisible::doDisparition(LuUcA& component, std::any data) {
    component.Dissapears(std::move(data));
    // Moved out first: a member shown here may call back into the manager.
    std::vector<std::shared_ptr<LuUcA>> shown = std::move(remembered_);
    // The standard leaves a moved-from vector's content unspecified, so it is emptied explicitly.
    remembered_.clear();
    for (const auto& member : shown) member->SetDiplayProperties();
}

}  // namespace Ludora
