#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Tabs {

class SwitchableTabItem;

// A row of tabs of which one is on. A tab's click (or SetActiveTab) turns it on, raises
// Selected with it and turns the others off. Enabling the group selects the first tab unless
// one is selected already; disabling it forgets the selection and leaves the first tab showing
// on, so the group always comes back on its first tab.
class SwitchableTabs : public Engine::Component {
public:
    Engine::EventSource<SwitchableTabItem&>& Selected() { return _selected; }
    // The selected tab, or nullptr (while disabled, or before the first selection).
    SwitchableTabItem* ActiveTab() const { return _activeTab.Get(); }
    std::size_t TabCount() const { return _tabs.size(); }
    SwitchableTabItem* Tab(std::size_t index) const;

    void SetActiveTab(SwitchableTabItem& tab);
    // Throws Engine::ArgumentError for an index outside the list.
    void SetActiveTab(int index);

    // Designer-set fields: _tabs.
    static void Describe(Engine::Fields<SwitchableTabs>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TabOnSwitched(SwitchableTabItem& tab);
    void Select(SwitchableTabItem& tab);

    std::vector<Engine::WeakRef<SwitchableTabItem>> _tabs;
    // The tabs followed while enabled, so that the same ones are let go.
    std::vector<Engine::WeakRef<SwitchableTabItem>> _followed;
    Engine::WeakRef<SwitchableTabItem> _activeTab;
    Engine::Event<SwitchableTabItem&> _selected;
};

} // namespace Zelt::UI::Tabs
