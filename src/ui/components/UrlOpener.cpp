/*
 * Opens a configured address when its button is clicked and raises an event if the opener accepted
 * it.
 */
#include "ui/components/UrlOpener.h"

#include "engine/core/UrlOpener.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Components {

void UrlOpener::Describe(Engine::Fields<UrlOpener>& f) {
    f.Field("_button", &UrlOpener::_button);
    f.Field("_url", &UrlOpener::_url);
}

void UrlOpener::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->Clicked().Add<&UrlOpener::ButtonOnClicked>(this);
        // Remembered so that OnDestroy unsubscribes from the same button.
        _subscribed = button;
    }
}

void UrlOpener::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&UrlOpener::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

void UrlOpener::ButtonOnClicked() {
    // Engine:: is required: unqualified, the name means this component.
    if (Engine::UrlOpener::Open(_url)) {
        _opened.Raise();
    }
}

} // namespace Zelt::UI::Components
