#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace Game::Interactable::Gathering {

// A limited gathering place whose visitors have arrived once they stand inside a rectangle on
// the floor (its corners' x and z, edges included, height ignored): at each ticker tick those
// are stopped where they stand and handed on, and a visitor that is inside already when added
// is handed on at once.
class SquareGatheringPlace : public LimitedGatheringPlace {
public:
    // Designer-set fields: those of LimitedGatheringPlace, _topLeftPoint, _bottomRightPoint,
    // _timerTicker (the scene's ticker when unset).
    static void Describe(Engine::Fields<SquareGatheringPlace>& f);

    // A visitor inside the rectangle leaves at once (VisitorLeft, then VisitorCountValueChanged)
    // and the count never changes; any other walks to the target point. Always true.
    bool TryAddVisitor(Visitor& visitor) override;

    // Whether a position lies inside the rectangle.
    bool Contains(Engine::Vector3 position) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    bool IsInArea(Engine::Vector3 position) const override { return Contains(position); }

private:
    void TimerTickerOnTick() { FreeVisitorsInArea(); }

    Engine::Node* _topLeftPoint = nullptr;
    Engine::Node* _bottomRightPoint = nullptr;
    Engine::WeakRef<Zelt::Time::Timer::TimerTicker> _timerTicker;
    Engine::WeakRef<Zelt::Time::Timer::TimerTicker> _subscribedTicker;
};

} // namespace Game::Interactable::Gathering
