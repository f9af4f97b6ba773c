#pragma once
// A row of toggle buttons sharing the bar's width equally, exactly one of them selected. A tap on
// another tab selects it and raises "change" (display::events::Change) on the bar; a tap on the
// selected tab does nothing, and a selection made in code raises nothing.
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/ToggleButton.h"

namespace ui {

class TabBar : public display::DisplayObjectContainer {
  public:
    // One tab per icon (an icon may be null); starts with tab 0 selected.
    TabBar(double width, double height, std::vector<display::TexturePtr> icons, SkinColors colors = {});

    int selectedIndex() const { return selected_; }
    // Selects without raising "change"; an index outside the tabs is ignored.
    void setSelectedIndex(int index);
    std::size_t tabCount() const { return tabs_.size(); }
    ToggleButton* tab(std::size_t index) const { return index < tabs_.size() ? tabs_[index].get() : nullptr; }

  private:
    std::vector<std::shared_ptr<ToggleButton>> tabs_;
    int selected_ = -1;
};

}  // namespace ui
