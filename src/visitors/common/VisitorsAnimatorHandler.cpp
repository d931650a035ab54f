/*
 * Passes the animations setting on to the registered visitor animations. Settings that are already
 * loaded are taken on awake; otherwise the handler subscribes to the load event and takes them
 * when it fires. The flags _following and _waitingForSettings record which subscriptions are held,
 * so each is added and removed once, whatever the order of loading, enabling and teardown.
 */
#include "visitors/common/VisitorsAnimatorHandler.h"

#include <algorithm>

#include "engine/serialization/Fields.h"
#include "settings/GameSettings.h"
#include "settings/SettingsBoolValue.h"
#include "visitors/common/VisitorAnimation.h"

namespace Game::Visitors::Common {

using Zelt::Settings::GameSettings;

VisitorsAnimatorHandler::VisitorsAnimatorHandler() { _visitorAnimations.reserve(InitialCapacity); }

VisitorsAnimatorHandler::~VisitorsAnimatorHandler() {
    // After OnDestroy both calls find their flags cleared and do nothing.
    Unfollow();
    StopWaiting();
}

void VisitorsAnimatorHandler::Describe(Engine::Fields<VisitorsAnimatorHandler>&) {}

// The toggle is obtained from the settings object, so it is used only while _settings still holds.
bool VisitorsAnimatorHandler::HasSetting() const { return _animatorToggle != nullptr && _settings; }

// Until the settings arrive animations count as on; an animation that starts early is switched on
// and corrected by Take.
bool VisitorsAnimatorHandler::IsActive() const { return HasSetting() ? _animatorToggle->Value() : true; }

void VisitorsAnimatorHandler::OnAwake() {
    GameSettings* settings = GameSettings::IsLoaded() ? GameSettings::Instance() : nullptr;
    if (settings != nullptr) {
        Take(*settings);
        return;
    }
    GameSettings::Loaded().Add<&VisitorsAnimatorHandler::SettingsOnLoaded>(this);
    _waitingForSettings = true;
}

void VisitorsAnimatorHandler::SettingsOnLoaded(GameSettings& settings) {
    // Unsubscribes first, so the settings are taken from one load event only.
    StopWaiting();
    Take(settings);
    // If OnEnable ran before the settings came, Follow returned without subscribing, so that is
    // made up for here. A disabled handler subscribes at its next OnEnable instead.
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void VisitorsAnimatorHandler::Take(GameSettings& settings) {
    _settings = &settings;
    _animatorToggle = &settings.Animations();
    // Brings animations that registered before the settings were known to the real value.
    Apply(_animatorToggle->Value());
}

void VisitorsAnimatorHandler::OnEnable() { Follow(); }

void VisitorsAnimatorHandler::OnDisable() { Unfollow(); }

void VisitorsAnimatorHandler::OnDestroy() {
    Unfollow();
    StopWaiting();
}

void VisitorsAnimatorHandler::Follow() {
    if (_following || !HasSetting()) {
        return;
    }
    _animatorToggle->ValueChanged().Add<&VisitorsAnimatorHandler::AnimatorToggleOnValueChanged>(this);
    _following = true;
}

void VisitorsAnimatorHandler::Unfollow() {
    // Once the settings are gone there is no event to leave, and only the flag is cleared.
    if (_following && HasSetting()) {
        _animatorToggle->ValueChanged().Remove<&VisitorsAnimatorHandler::AnimatorToggleOnValueChanged>(this);
    }
    _following = false;
}

void VisitorsAnimatorHandler::StopWaiting() {
    if (_waitingForSettings) {
        GameSettings::Loaded().Remove<&VisitorsAnimatorHandler::SettingsOnLoaded>(this);
        _waitingForSettings = false;
    }
}

void VisitorsAnimatorHandler::AnimatorToggleOnValueChanged(bool value) { Apply(value); }

void VisitorsAnimatorHandler::Apply(bool isActive) {
    // By index: an animation may register while the others are switched.
    for (std::size_t i = 0; i < _visitorAnimations.size(); ++i) {
        _visitorAnimations[i]->SetActive(isActive);
    }
}

void VisitorsAnimatorHandler::Add(VisitorAnimation& animation) {
    // Remove erases a single entry, so a duplicate would leave a dangling pointer behind once the
    // animation is destroyed.
    if (std::find(_visitorAnimations.begin(), _visitorAnimations.end(), &animation) == _visitorAnimations.end()) {
        _visitorAnimations.push_back(&animation);
    }
}

void VisitorsAnimatorHandler::Remove(VisitorAnimation& animation) {
    const auto found = std::find(_visitorAnimations.begin(), _visitorAnimations.end(), &animation);
    if (found != _visitorAnimations.end()) {
        _visitorAnimations.erase(found);
    }
}

} // namespace Game::Visitors::Common
