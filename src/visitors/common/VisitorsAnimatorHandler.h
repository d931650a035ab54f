#pragma once

#include <cstddef>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Settings {
class GameSettings;
class SettingsBoolValue;
} // namespace Zelt::Settings

namespace Game::Visitors::Common {

class VisitorAnimation;

// Switches the visitors' animation controllers with the player's Animations setting, all at
// once: every registered animation is given the setting when the handler takes it from the
// game settings (after their Loaded event, if they are not loaded yet) and again at each
// change while the handler is enabled, in the order they registered.
class VisitorsAnimatorHandler : public Zelt::Common::SingletonBehaviour<VisitorsAnimatorHandler> {
public:
    static constexpr std::size_t InitialCapacity = 100;

    VisitorsAnimatorHandler();
    ~VisitorsAnimatorHandler() override;
    VisitorsAnimatorHandler(const VisitorsAnimatorHandler&) = delete;
    VisitorsAnimatorHandler& operator=(const VisitorsAnimatorHandler&) = delete;

    // No designer-set fields: the setting comes from the game settings.
    static void Describe(Engine::Fields<VisitorsAnimatorHandler>& f);

    // The setting; on while the settings are not there yet, as a new game starts.
    bool IsActive() const;
    bool HasSetting() const;
    std::size_t Count() const { return _visitorAnimations.size(); }

    // Registering twice changes nothing.
    void Add(VisitorAnimation& animation);
    // A registered animation that is destroyed leaves the list.
    void Remove(VisitorAnimation& animation);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void Take(Zelt::Settings::GameSettings& settings);
    void Apply(bool isActive);
    void Follow();
    void Unfollow();
    void StopWaiting();
    void SettingsOnLoaded(Zelt::Settings::GameSettings& settings);
    void AnimatorToggleOnValueChanged(bool value);

    // The settings' Animations; _settings tells whether it is still alive.
    Zelt::Settings::SettingsBoolValue* _animatorToggle = nullptr;
    Engine::WeakRef<Zelt::Settings::GameSettings> _settings;
    std::vector<VisitorAnimation*> _visitorAnimations;
    bool _waitingForSettings = false;
    bool _following = false;
};

} // namespace Game::Visitors::Common
