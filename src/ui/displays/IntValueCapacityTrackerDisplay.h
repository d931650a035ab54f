#pragma once

#include "common/capacity/ICapacity.h"
#include "common/values/IValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::Common::Capacity {

// Shows a capacity over two observable ints as "3/10" while enabled, again at every change of
// either. The capacity must outlive the display, or be replaced through Init before it goes.
class IntValueCapacityTrackerDisplay : public Engine::Component {
public:
    using Trackable = ICapacity<Values::IValue<int>&>;

    void Init(Trackable& trackable);

    // Designer-set fields: _capacityDisplay.
    static void Describe(Engine::Fields<IntValueCapacityTrackerDisplay>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Unfollow();
    void Show();
    void TrackableOnValueChanged(Values::IValue<int>& value);

    Engine::WeakRef<Localization::Localized> _capacityDisplay;
    Trackable* _capacityTrackable = nullptr;
    Trackable* _followed = nullptr;
};

} // namespace Zelt::Common::Capacity
