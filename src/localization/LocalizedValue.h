#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "localization/ILocalization.h"

namespace Zelt::Localization {

class Localization;

// The text of one key in the current language, kept up to date: it follows the Localization's
// LanguageChanged, renews Value and raises Changed.
//
// It holds on to no particular Localization. Made while none exists, or outliving the one it
// followed, it reads empty and looks for the current one whenever Value is read, following it
// from then on. So a value made once (a static) works across scene loads and in any order of
// set-up. Reading Value while no Localization exists searches the loaded scenes each time.
class LocalizedValue {
public:
    // The key of a value that was given none.
    static constexpr const char* _emptyKey = "x";

    LocalizedValue();
    explicit LocalizedValue(std::string key);
    ~LocalizedValue();
    LocalizedValue(const LocalizedValue&) = delete;
    LocalizedValue& operator=(const LocalizedValue&) = delete;

    // The text in the current language; empty while there is no Localization (or for an empty key).
    const std::string& Value();
    const std::string& Key() const { return _key; }
    Engine::EventSource<>& Changed() { return _changed; }

    void SetKey(std::string key);
    // Stops following the language for good; Value keeps its last text.
    void Destroy();

private:
    bool Follow();
    void Apply();
    void LocalizationOnLanguageChanged(ILocalization& localization);

    std::string _key;
    std::string _value;
    Engine::Event<> _changed;
    Engine::WeakRef<Localization> _localization;
    bool _isDestroyed = false;
};

} // namespace Zelt::Localization
