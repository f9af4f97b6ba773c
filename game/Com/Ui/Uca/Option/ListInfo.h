#pragma once
// The options' third tab: two read-only cards, the versions of the application, of its save data
// and of the pieces under it, and the credits. The texts are made once, when the tab is built.
#include <memory>
#include <string>
#include <vector>

#include "framework/Core/Asset/IPackAssets.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"

namespace Vx {

class ListInfo : public display::DisplayObjectContainer {
  public:
    // `asset` is not owned.
    ListInfo(double width, double height, Ludora::IPackAssets* asset);

    // The application card's lines, as of now (the profile's format, the platform).
    static std::vector<std::string> AppInfoLines();
    static std::vector<std::string> TeamInfoLines();

    ui::ScrollContainer& list() { return *_list; }
    display::TextField& appText() { return *_appText; }
    display::TextField& teamText() { return *_teamText; }

  private:
    std::shared_ptr<ui::ScrollContainer> _list;
    std::shared_ptr<display::TextField> _appText, _teamText;
};

}  // namespace Vx
