/*
 * Keeps a label in step with a prestige condition, but only while the component is enabled. Init
 * and Destroy set which condition is bound, and OnEnable and OnDisable start and stop listening to
 * it. The bound condition and the followed one are held apart, so a disabled display remembers
 * what to follow once it is enabled again.
 */
#include "world/shelves/RequiredPrestigeDisplay.h"

#include <string>

#include "common/conditions/TargetIntValueCondition.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Game::GameWorld {

void RequiredPrestigeDisplay::Describe(Engine::Fields<RequiredPrestigeDisplay>& f) {
    f.Field("_prestigeDisplay", &RequiredPrestigeDisplay::_prestigeDisplay);
}

void RequiredPrestigeDisplay::Init(Zelt::Common::Conditions::TargetIntValueCondition& condition) {
    // Unfollow works on _followed, so the old condition loses its handler even though the binding
    // is about to change. A disabled display only stores the new one, and OnEnable follows it
    // later.
    Unfollow();
    _prestigeCondition = &condition;
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void RequiredPrestigeDisplay::Destroy() {
    Unfollow();
    _prestigeCondition = nullptr;
}

void RequiredPrestigeDisplay::OnEnable() { Follow(); }

void RequiredPrestigeDisplay::OnDisable() { Unfollow(); }

void RequiredPrestigeDisplay::Follow() {
    // The second test keeps the handler from being added twice when Init and OnEnable both come
    // here.
    if (_prestigeCondition == nullptr || _followed != nullptr) {
        return;
    }
    _followed = _prestigeCondition;
    _followed->ProgressChanged().Add<&RequiredPrestigeDisplay::PrestigeConditionOnProgressChanged>(this);
    // Changes made while nothing was followed raised no update here, so the text is written
    // afresh.
    Show();
}

void RequiredPrestigeDisplay::Unfollow() {
    if (_followed == nullptr) {
        return;
    }
    _followed->ProgressChanged().Remove<&RequiredPrestigeDisplay::PrestigeConditionOnProgressChanged>(this);
    _followed = nullptr;
}

void RequiredPrestigeDisplay::Show() {
    // Callers must have a condition bound. A value of 3 with a target of 6 gives "3/6".
    if (auto* display = _prestigeDisplay.Get()) {
        display->SetValue(std::to_string(_prestigeCondition->Value().Value()) + "/" +
                          std::to_string(_prestigeCondition->Target()));
    }
}

void RequiredPrestigeDisplay::PrestigeConditionOnProgressChanged(int, int) { Show(); }

} // namespace Game::GameWorld
