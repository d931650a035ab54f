#pragma once

#include <memory>

#include "engine/serialization/Forward.h"
#include "time/timer/ProgressTimer.h"
#include "visitors/interactable/common/InteractionPoint.h"

namespace Game::Interactable::Inspection {

using Visitors::Common::Visitor;

// A spot in front of the goods where one visitor stands and looks for a while. The visitor
// walks there, is taken away on arrival and leaves when the timer of its stay stops, unless
// the point keeps visitors for good (_isInfiniteTime) until someone takes them.
class InspectionPoint : public Common::InteractionPoint {
public:
    // Designer-set fields: _isInfiniteTime.
    static void Describe(Engine::Fields<InspectionPoint>& f);

    // The timer of the current stay; nullptr before Init.
    Zelt::Time::Timer::ProgressTimer* Timer() const { return _timer.get(); }
    bool IsInfiniteTime() const { return _isInfiniteTime; }

    // Creates the timer and opens the point.
    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;
    // Places the visitor on the point at once; its stay is shorter on average, and it is not
    // announced as taken away.
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;
    // Lets the visitor go as TryGetVisitor does, without handing it to anyone.
    void Destroy() override;

protected:
    // The visitor has arrived at the point.
    virtual void OnVisitorMovementStopped();
    // Stops what the visitor is doing before it is given up.
    virtual void StopVisitor(Visitor& visitor);
    // VisitorTakenAway, then the timer of the stay unless the time is infinite.
    void StartInspecting();

private:
    void StartTimer(double seconds);
    void TimerOnStopped();
    void Unsubscribe();
    Visitor* Release();

    bool _isInfiniteTime = false;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _timer;
    bool _isSubscribed = false;
};

} // namespace Game::Interactable::Inspection
