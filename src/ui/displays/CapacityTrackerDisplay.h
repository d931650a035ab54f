#pragma once

#include "common/capacity/ICapacity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::Common::Capacity {

// Shows an int capacity as "3/10" while enabled, again at every change of either number. The
// capacity must outlive the display, or be replaced through Init before it goes.
class CapacityTrackerDisplay : public Engine::Component {
public:
    void Init(ICapacity<int>& trackable);

    // Designer-set fields: _capacityDisplay.
    static void Describe(Engine::Fields<CapacityTrackerDisplay>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Unfollow();
    void Show();
    void TrackableOnValueChanged(int value);

    Engine::WeakRef<Localization::Localized> _capacityDisplay;
    ICapacity<int>* _capacityTrackable = nullptr;
    ICapacity<int>* _followed = nullptr;
};

} // namespace Zelt::Common::Capacity
