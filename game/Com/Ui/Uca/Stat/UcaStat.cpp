/*
 * Runs the statistics panel over one ListStat per entry of Tabs(), all built up front in the same
 * body. The tab bar, the table and `_vecTab` share one index, so the order of the table ties each
 * icon to its list and names. A change of tab goes through OnTabChange, which adds the sound and
 * the tracking, to DisplayTab; Appears calls DisplayTab directly once it has chosen a tab and
 * refreshed the lists.
 */
#include "game/Com/Ui/Uca/Stat/UcaStat.h"

#include "game/Com/Ui/Uc/Com/InterfaceFeedback.h"
#include "game/Dal/Analytics/GAnaliticsWrapper.h"

namespace Vx {
namespace {
std::vector<std::string_view> icons() {
    std::vector<std::string_view> out;
    for (const UcaStat::Tab& t : UcaStat::Tabs()) out.push_back(t.icon);
    return out;
}
}  // namespace

const std::vector<UcaStat::Tab>& UcaStat::Tabs() {
    static const std::vector<Tab> tabs = {
        {"Ico_Global", kSurvivalGlobal, "StatCarrer", "CareerTab", ""},
        {"Ico_FulmixMode", "Survival_Fulmix", "StatFulmix", "FulmixTab", "Fulmix"},
        {"Ico_TwisterMode", "Survival_Twister", "StatTwister", "TwisterTab", "Twister"},
        {"Ico_SpaceMode", "Survival_Space", "StatSpace", "SpaceTab", "Space"},
    };
    return tabs;
}

UcaStat::UcaStat(Ludora::LuScene* scene, Ludora::IPackAssets* asset, display::Sprite*)
    : UcaVx(scene),
      _asset(asset),
      _frame(*this, *asset, "Ico_Stat", icons(), MenuPanelCloseCommand(*this, scene, *asset)) {
    _frame.tabBar->addEventListener(display::events::Change, [this](display::Event&) { OnTabChange(); });
    for (const Tab& t : Tabs()) {
        auto list = std::make_shared<ListStat>(_frame.bodyWidth(), _frame.bodyHeight(), asset,
                                               std::string(t.levelFullname));
        _frame.panelBase->body->addChild(list);
        _vecTab.push_back(std::move(list));
    }
    _frame.tabBar->setSelectedIndex(0);
    ShowOnlyList(_vecTab, 0);
    SetMenuPanelPlaces(*this);
    SetHideProperties();
}

// Without a context or a party the career tab is chosen. In a party, the search starts at 1 to
// pass over the career entry: level "Twister" selects tab 2. A level that matches no entry leaves
// the selection as it was.
void UcaStat::Appears(std::any data) {
    SceneContext* context = CurrentSceneContext();
    if (context) context->viewName = kViewName;
    if (!context || !context->gamePartyContext) {
        _frame.tabBar->setSelectedIndex(0);
    } else {
        const auto& tabs = Tabs();
        for (std::size_t i = 1; i < tabs.size(); ++i)
            if (context->gamePartyContext->level == tabs[i].partyLevel)
                _frame.tabBar->setSelectedIndex(static_cast<int>(i));
    }
    for (const auto& list : _vecTab) list->refresh();
    // Runs while the view name is still "StatMain"; DisplayTab then replaces it with the tab's
    // own.
    if (context) GAnaliticsWrapper::TrackViewScene(*context);
    DisplayTab(_frame.tabBar->selectedIndex());
    UcaVx::Appears(std::move(data));
}

void UcaStat::Dissapears_OnComplete(std::any data) {
    SaveProfileAfterClose("UcaStat");
    UcaVx::Dissapears_OnComplete(std::move(data));
}

void UcaStat::OnTabChange() {
    PlayInterfaceSound(*_asset, InterfaceSound::In);
    const int index = _frame.tabBar->selectedIndex();
    // Comes before the tracking, so that the context already carries the new tab's view name when
    // the event is sent.
    DisplayTab(index);
    if (SceneContext* context = CurrentSceneContext())
        GAnaliticsWrapper::TrackEventUI(*context, Tabs()[static_cast<std::size_t>(index)].component);
}

void UcaStat::DisplayTab(int index) {
    ShowOnlyList(_vecTab, index);
    const auto i = static_cast<std::size_t>(index);
    // A negative index turns into a huge unsigned value, so this one test covers both ends. The
    // view name is then left unchanged.
    if (i >= _vecTab.size()) return;
    _subViewStr = std::string(Tabs()[i].subView);
    if (SceneContext* context = CurrentSceneContext()) context->viewName = _subViewStr;
}

}  // namespace Vx
