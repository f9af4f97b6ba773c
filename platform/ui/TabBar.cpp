/*
 * Builds one toggle button per icon and turns their "triggered" events into a single selection,
 * announced as "change" on the bar.
 */
#include "platform/ui/TabBar.h"

namespace ui {

TabBar::TabBar(double width, double height, std::vector<display::TexturePtr> icons, SkinColors colors) {
    // With no icons there is nothing to divide by, and the final setSelectedIndex(0) is ignored,
    // so selected_ stays -1.
    const double tabW = icons.empty() ? width : width / static_cast<double>(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto tab = std::make_shared<ToggleButton>(tabW, height, std::move(icons[i]), colors);
        tab->setX(tabW * static_cast<double>(i));
        const int index = static_cast<int>(i);
        tab->addEventListener(display::events::Triggered, [this, index](display::Event& e) {
            // The button's event ends here; owners of the bar hear "change" instead.
            e.stopPropagation();
            if (index == selected_) return;
            // Selecting before dispatching lets a "change" listener read the new selectedIndex().
            setSelectedIndex(index);
            dispatchEventWith(display::events::Change);
        });
        addChild(tab);
        tabs_.push_back(std::move(tab));
    }
    setSelectedIndex(0);
}

void TabBar::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
    selected_ = index;
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setSelected(static_cast<int>(i) == index);
}

}  // namespace ui
