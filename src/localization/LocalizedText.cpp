#include "localization/LocalizedText.h"

#include <optional>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"
#include "localization/Localization.h"

namespace Zelt::Localization {

LocalizedText::~LocalizedText() { StopFollowing(); }

void LocalizedText::Describe(Engine::Fields<LocalizedText>& f) {
    f.Field("_key", &LocalizedText::_key);
    f.Field("_textComponent", &LocalizedText::_textComponent);
}

void LocalizedText::Awake() {
    if (Localization::Instance() != nullptr) {
        Follow();
    }
}

void LocalizedText::OnDestroy() { StopFollowing(); }

Engine::Color LocalizedText::GetColor() const {
    const Engine::Text* text = TextComponent();
    return text != nullptr ? text->GetColor() : Engine::Color();
}

void LocalizedText::SetColor(Engine::Color color) {
    if (Engine::Text* text = TextComponent()) {
        text->SetColor(color);
    }
}

void LocalizedText::SetValue(const std::string& value) {
    _key = value;
    // Starting to follow applies already.
    if (!Follow()) {
        Apply();
    }
}

// True when it has just begun to follow a Localization (and applied its text).
bool LocalizedText::Follow() {
    if (_localization) {
        return false;
    }
    Localization* current = Localization::Instance();
    if (current == nullptr) {
        return false;
    }
    _localization = current;
    current->LanguageChanged().Add<&LocalizedText::LocalizationOnLanguageChanged>(this);
    Apply();
    return true;
}

void LocalizedText::StopFollowing() {
    if (Localization* localization = _localization.Get()) {
        localization->LanguageChanged().Remove<&LocalizedText::LocalizationOnLanguageChanged>(this);
    }
    _localization.Reset();
}

void LocalizedText::Apply() {
    const Localization* localization = _localization.Get();
    Engine::Text* text = TextComponent();
    if (localization == nullptr || text == nullptr) {
        return;
    }
    std::optional<std::string> value = localization->GetValue(_key);
    text->SetText(value ? std::move(*value) : std::string());
}

Engine::Text* LocalizedText::TextComponent() const {
    if (!_textComponent) {
        _textComponent = GetNode().GetComponent<Engine::Text>();
    }
    return _textComponent.Get();
}

void LocalizedText::LocalizationOnLanguageChanged(ILocalization&) { Apply(); }

} // namespace Zelt::Localization
