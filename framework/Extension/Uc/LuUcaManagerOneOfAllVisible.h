#pragma once
// Keeps one animated component of a group in front: showing one hides at once the members that
// were shown and remembers them; hiding it shows them again at once.
#include <any>
#include <memory>
#include <vector>

#include "framework/Extension/Uc/LuUcA.h"

namespace Ludora {

class LuUcaManagerOneOfAllVisible {
  public:
    // Appends to the group; no duplicate check. The group shares ownership of its members.
    void addLuUca(std::shared_ptr<LuUcA> component);
    // Hides (SetHideProperties) and remembers every appeared member, in group order, then the
    // component appears. The remembered list keeps growing until the next doDisparition.
    void doApparition(LuUcA& component, std::any data = {});
    // The component disappears; every remembered member is shown at once; the list is emptied.
    void doDisparition(LuUcA& component, std::any data = {});
    void LuUcaManagerOneOfAll() {}

    const std::vector<std::shared_ptr<LuUcA>>& group() const { return group_; }
    const std::vector<std::shared_ptr<LuUcA>>& remembered() const { return remembered_; }

  private:
    std::vector<std::shared_ptr<LuUcA>> group_;
    std::vector<std::shared_ptr<LuUcA>> remembered_;
};

}  // namespace Ludora
