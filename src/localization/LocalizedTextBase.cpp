/*
 * Ties a label to the Localization singleton through a weak reference and a LanguageChanged
 * subscription. Follow subscribes and calls the subclass's Apply, and the event handler calls
 * Apply again at each change. StopFollowing ends the subscription from both OnDestroy and the
 * destructor.
 */
#include "localization/LocalizedTextBase.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"
#include "localization/Localization.h"

namespace Zelt::Localization {

LocalizedTextBase::~LocalizedTextBase() { StopFollowing(); }

void LocalizedTextBase::Describe(Engine::Fields<LocalizedTextBase>& f) {
    f.Field("_textComponent", &LocalizedTextBase::_textComponent);
}

void LocalizedTextBase::Awake() {
    if (Localization::Instance() != nullptr) {
        Follow();
    }
}

void LocalizedTextBase::OnDestroy() { StopFollowing(); }

Engine::Color LocalizedTextBase::GetColor() const {
    const Engine::Text* text = TextComponent();
    return text != nullptr ? text->GetColor() : Engine::Color();
}

void LocalizedTextBase::SetColor(Engine::Color color) {
    if (Engine::Text* text = TextComponent()) {
        text->SetColor(color);
    }
}

bool LocalizedTextBase::Follow() {
    // A live reference means already subscribed; once the followed Localization is gone it tests
    // false, and this call can follow a new one.
    if (_localization) {
        return false;
    }
    Localization* current = Localization::Instance();
    if (current == nullptr) {
        return false;
    }
    // Set before Apply, which reads it back through FollowedLocalization.
    _localization = current;
    current->LanguageChanged().Add<&LocalizedTextBase::LocalizationOnLanguageChanged>(this);
    Apply();
    return true;
}

void LocalizedTextBase::StopFollowing() {
    if (Localization* localization = _localization.Get()) {
        localization->LanguageChanged().Remove<&LocalizedTextBase::LocalizationOnLanguageChanged>(this);
    }
    // After this reset a second call finds no Localization and removes nothing.
    _localization.Reset();
}

Engine::Text* LocalizedTextBase::TextComponent() const {
    // The node is searched only while no live Text is held; the result is then kept for later
    // calls.
    if (!_textComponent) {
        _textComponent = GetNode().GetComponent<Engine::Text>();
    }
    return _textComponent.Get();
}

void LocalizedTextBase::LocalizationOnLanguageChanged(ILocalization&) { Apply(); }

} // namespace Zelt::Localization
