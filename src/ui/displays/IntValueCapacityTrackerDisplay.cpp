/*
 * Shows a capacity whose current and maximum numbers are themselves observable ints, writing both
 * into one localized text. Init selects the capacity, and the enable callbacks attach or detach a
 * single handler on its two change events. _followed is non-null exactly while that handler is
 * attached, which keeps Follow and Unfollow harmless to repeat.
 */
#include "ui/displays/IntValueCapacityTrackerDisplay.h"

#include "common/capacity/CapacityText.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::Common::Capacity {

void IntValueCapacityTrackerDisplay::Describe(Engine::Fields<IntValueCapacityTrackerDisplay>& f) {
    f.Field("_capacityDisplay", &IntValueCapacityTrackerDisplay::_capacityDisplay);
}

void IntValueCapacityTrackerDisplay::Init(Trackable& trackable) {
    // Detaches from the previous capacity before the new one is stored; Follow would otherwise see
    // _followed set and skip the new one.
    Unfollow();
    _capacityTrackable = &trackable;
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void IntValueCapacityTrackerDisplay::OnEnable() { Follow(); }

void IntValueCapacityTrackerDisplay::OnDisable() { Unfollow(); }

void IntValueCapacityTrackerDisplay::Follow() {
    if (_capacityTrackable == nullptr || _followed != nullptr) {
        return;
    }
    Show();
    // The subscriptions are on the capacity's own events, not on the two inner ints, so a change
    // in an int reaches the text when the capacity reports it.
    _capacityTrackable->ValueChanged().Add<&IntValueCapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _capacityTrackable->MaxValueChanged().Add<&IntValueCapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _followed = _capacityTrackable;
}

void IntValueCapacityTrackerDisplay::Unfollow() {
    if (_followed == nullptr) {
        return;
    }
    _followed->ValueChanged().Remove<&IntValueCapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _followed->MaxValueChanged().Remove<&IntValueCapacityTrackerDisplay::TrackableOnValueChanged>(this);
    _followed = nullptr;
}

void IntValueCapacityTrackerDisplay::Show() {
    if (Localization::Localized* display = _capacityDisplay.Get()) {
        // The first Value() or MaxValue() yields the observable, the second Value() its int.
        display->SetValue(CapacityText(_capacityTrackable->Value().Value(), _capacityTrackable->MaxValue().Value()));
    }
}

void IntValueCapacityTrackerDisplay::TrackableOnValueChanged(Values::IValue<int>&) { Show(); }

} // namespace Zelt::Common::Capacity
