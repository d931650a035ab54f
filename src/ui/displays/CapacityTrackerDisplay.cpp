/*
 * Writes a capacity's current and maximum numbers into a localized text for as long as the
 * component is enabled. Init chooses the capacity, while OnEnable and OnDisable start and stop
 * following it through the shared Follow and Unfollow pair. _capacityTrackable is the capacity to
 * show and _followed the one holding the subscriptions, so a capacity given while disabled waits
 * for OnEnable.
 */
#include "ui/displays/CapacityTrackerDisplay.h"

#include "common/capacity/CapacityText.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::Common::Capacity {

void CapacityTrackerDisplay::Describe(Engine::Fields<CapacityTrackerDisplay>& f) {
    f.Field("_capacityDisplay", &CapacityTrackerDisplay::_capacityDisplay);
}

void CapacityTrackerDisplay::Init(ICapacity<int>& trackable) {
    // Has to run before the pointer is replaced, because Show reads _capacityTrackable and the old
    // capacity's events would otherwise still call it.
    Unfollow();
    _capacityTrackable = &trackable;
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void CapacityTrackerDisplay::OnEnable() { Follow(); }

void CapacityTrackerDisplay::OnDisable() { Unfollow(); }

void CapacityTrackerDisplay::Follow() {
    // A non-null _followed means both handlers are already attached; going on would attach them
    // twice.
    if (_capacityTrackable == nullptr || _followed != nullptr) {
        return;
    }
    Show();
    _capacityTrackable->ValueChanged().Add<&CapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _capacityTrackable->MaxValueChanged().Add<&CapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _followed = _capacityTrackable;
}

void CapacityTrackerDisplay::Unfollow() {
    if (_followed == nullptr) {
        return;
    }
    _followed->ValueChanged().Remove<&CapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _followed->MaxValueChanged().Remove<&CapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _followed = nullptr;
}

void CapacityTrackerDisplay::Show() {
    if (Localization::Localized* display = _capacityDisplay.Get()) {
        display->SetValue(CapacityText(_capacityTrackable->Value(), _capacityTrackable->MaxValue()));
    }
}

// Serves both events, so the argument may be the value or the maximum; Show rereads both from the
// capacity instead.
void CapacityTrackerDisplay::TrackableOnValueChanged(int) { Show(); }

} // namespace Zelt::Common::Capacity
