/*
 * Turns clicks on an item's button into a Selected event that carries the item's language. Awake
 * finds the button through the designer-set switch and remembers it in _listenedButton, and
 * StopListening uses that reference to detach.
 */
#include "ui/localization/LanguageItem.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "ui/switches/ButtonSwitch.h"

// The languages a designer can give an item, by their English names.
template <>
struct Engine::EnumNames<Zelt::Localization::Languages> {
    using L = Zelt::Localization::Languages;
    // This specialization has to stand before any code that would instantiate EnumNames for
    // Languages, so it comes ahead of Describe. A language added to the enum needs a row here
    // before a designer can name it.
    static constexpr Engine::EnumName<L> Table[] = {
        {"English", L::English}, {"German", L::German},         {"Portuguese", L::Portuguese}, {"Russian", L::Russian},
        {"Spanish", L::Spanish}, {"Indonesian", L::Indonesian}, {"French", L::French},         {"Polish", L::Polish},
        {"Turkish", L::Turkish}, {"Italian", L::Italian},
    };
};

namespace Zelt::Localization {

LanguageItem::~LanguageItem() { StopListening(); }

void LanguageItem::Describe(Engine::Fields<LanguageItem>& f) {
    f.Field("_language", &LanguageItem::_language);
    f.Field("_selectButton", &LanguageItem::_selectButton);
}

void LanguageItem::Awake() {
    const UI::Switches::ButtonSwitch* select = _selectButton.Get();
    // An item with no switch, or a switch with no button, stays silent: nothing is subscribed and
    // _listenedButton remains empty.
    if (Engine::Button* button = select != nullptr ? select->Button() : nullptr) {
        button->Clicked().Add<&LanguageItem::ButtonOnClicked>(this);
        _listenedButton = button;
    }
}

void LanguageItem::OnDestroy() { StopListening(); }

void LanguageItem::ButtonOnClicked() { _selected.Raise(_language); }

// Runs from both OnDestroy and the destructor. The reset makes the second call do nothing, and a
// button that is already gone is skipped.
void LanguageItem::StopListening() {
    if (Engine::Button* button = _listenedButton.Get()) {
        button->Clicked().Remove<&LanguageItem::ButtonOnClicked>(this);
    }
    _listenedButton.Reset();
}

} // namespace Zelt::Localization
