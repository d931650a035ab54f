/*
 * Links a button's clicks to the tab from Awake to OnDestroy, so disabling the tab does not drop
 * the subscription.
 */
#include "ui/tabs/SwitchableTabItem.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Tabs {

void SwitchableTabItem::Describe(Engine::Fields<SwitchableTabItem>& f) {
    f.Include<Switch>();
    f.Field("_button", &SwitchableTabItem::_button);
}

void SwitchableTabItem::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->Clicked().Add<&SwitchableTabItem::ButtonOnClicked>(this);
        _subscribed = button;
    }
}

void SwitchableTabItem::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&SwitchableTabItem::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

void SwitchableTabItem::ButtonOnClicked() {
    SetState(true);
    // Raised after SetState, so listeners find the tab already switched. A click on a tab that is
    // on raises it again.
    _switched.Raise(*this);
}

} // namespace Zelt::UI::Tabs
