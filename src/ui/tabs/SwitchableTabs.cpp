/*
 * Keeps the tabs exclusive by sending both clicks and SetActiveTab calls through Select.
 * Subscriptions to the tabs last from enable to disable.
 */
#include "ui/tabs/SwitchableTabs.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/serialization/Fields.h"
#include "ui/tabs/SwitchableTabItem.h"

namespace Zelt::UI::Tabs {

void SwitchableTabs::Describe(Engine::Fields<SwitchableTabs>& f) { f.Field("_tabs", &SwitchableTabs::_tabs); }

SwitchableTabItem* SwitchableTabs::Tab(std::size_t index) const {
    return index < _tabs.size() ? _tabs[index].Get() : nullptr;
}

void SwitchableTabs::OnEnable() {
    _followed.clear();
    for (const auto& ref : _tabs) {
        if (SwitchableTabItem* tab = ref.Get()) {
            tab->Switched().Add<&SwitchableTabs::TabOnSwitched>(this);
            _followed.push_back(ref);
        }
    }
    // A tab chosen through SetActiveTab before enabling is kept.
    if (ActiveTab() == nullptr) {
        if (SwitchableTabItem* first = Tab(0)) {
            SetActiveTab(*first);
        }
    }
}

void SwitchableTabs::OnDisable() {
    for (const auto& ref : _followed) {
        if (SwitchableTabItem* tab = ref.Get()) {
            tab->Switched().Remove<&SwitchableTabs::TabOnSwitched>(this);
        }
    }
    _followed.clear();
    _activeTab = nullptr;
    for (const auto& ref : _tabs) {
        if (SwitchableTabItem* tab = ref.Get()) {
            tab->SetState(false);
        }
    }
    if (SwitchableTabItem* first = Tab(0)) {
        // Uses SetState rather than Select, so Selected is not raised and ActiveTab stays nullptr;
        // the next OnEnable then makes a real selection.
        first->SetState(true);
    }
}

void SwitchableTabs::SetActiveTab(SwitchableTabItem& tab) { Select(tab); }

void SwitchableTabs::SetActiveTab(int index) {
    // Tab gives nullptr past the end and for an empty reference, so both throw as a negative index
    // does. In a group of 3, -1 and 3 are refused.
    SwitchableTabItem* tab = index >= 0 ? Tab(static_cast<std::size_t>(index)) : nullptr;
    if (tab == nullptr) {
        throw Engine::ArgumentError("There is no tab " + std::to_string(index) + " in a group of " +
                                    std::to_string(_tabs.size()) + ".");
    }
    Select(*tab);
}

void SwitchableTabs::TabOnSwitched(SwitchableTabItem& tab) { Select(tab); }

void SwitchableTabs::Select(SwitchableTabItem& tab) {
    // Set before Selected is raised, so listeners see the new tab through ActiveTab. The other
    // tabs are switched off only after the listeners return.
    _activeTab = &tab;
    tab.SetState(true);
    _selected.Raise(tab);
    for (const auto& ref : _tabs) {
        SwitchableTabItem* other = ref.Get();
        if (other != nullptr && other != &tab) {
            other->SetState(false);
        }
    }
}

} // namespace Zelt::UI::Tabs
