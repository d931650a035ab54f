#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "localization/ILocalization.h"
#include "localization/Localized.h"

namespace Zelt::Localization {

class Localization;

// What every localised label shares: it draws on a Text component (the one on its node unless
// one is set) and follows the Localization that exists when it is created, applying its text
// when it starts to follow and again at every language change. Made before any Localization, it
// looks for one again whenever a subclass calls Follow.
class LocalizedTextBase : public Localized {
public:
    LocalizedTextBase() = default;
    ~LocalizedTextBase() override;
    LocalizedTextBase(const LocalizedTextBase&) = delete;
    LocalizedTextBase& operator=(const LocalizedTextBase&) = delete;

    // Designer-set field: _textComponent. Subclasses include it after their own.
    static void Describe(Engine::Fields<LocalizedTextBase>& f);

    void Awake() override;
    void OnDestroy() override;

    Engine::Color GetColor() const override;
    void SetColor(Engine::Color color) override;

protected:
    // True when it has just begun to follow a Localization (and so has applied its text).
    bool Follow();
    const Localization* FollowedLocalization() const { return _localization.Get(); }
    Engine::Text* TextComponent() const;
    // Shows the text of the current language.
    virtual void Apply() = 0;

private:
    void StopFollowing();
    void LocalizationOnLanguageChanged(ILocalization& localization);

    mutable Engine::WeakRef<Engine::Text> _textComponent;
    Engine::WeakRef<Localization> _localization;
};

} // namespace Zelt::Localization
