#pragma once

#include "common/selectable/ISelectable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "time/timer/ITemporary.h"

namespace Zelt::Time::Timer {

// Cuts a running timer short each time the player taps its object: every selection takes
// _time seconds off the timer of _temporary(), then raises Accelerated.
//
// Subclasses say which object and which selectable through the two accessors. The selectable
// is followed from Awake to OnDestroy and must be the same one for the whole time; if it can
// be destroyed before this component, the accessor must return nullptr from then on (hold it
// through an Engine::WeakRef).
class TimerAcceleration : public Engine::Component {
public:
    // time: the seconds each selection takes off. [Limit: >= 0]
    explicit TimerAcceleration(float time = 1.0f);

    Engine::EventSource<>& Accelerated() { return _accelerated; }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual ITemporary* _temporary() const = 0;
    virtual Common::Selectable::ISelectable* _selectable() const = 0;

private:
    void SelectableOnSelected();

    float _time;
    Engine::Event<> _accelerated;
};

} // namespace Zelt::Time::Timer
