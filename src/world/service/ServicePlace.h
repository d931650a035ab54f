#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "time/timer/TemporaryBehaviour.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Core {
class ProductStateCollection;
class ServicePlaceState;
class ShelfState;
} // namespace Game::Core

namespace Game::Interactable::Gathering::Common {
class GatheringPlace;
}

namespace Game::GameWorld::Money {
class MoneyStack;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Zelt::Boosters {
class IBooster;
}

namespace Game::GameWorld::Service {

using Visitors::Common::Visitor;

class CheckoutCounter;
class ServicePoint;

// A checkout: visitors with products walk to its approach area, join its service point, are
// served there for the service time while its counter is selected, and pay the sell prices of
// what they carry (times the temporary money bonus while it is on) onto its money stack. Then
// VisitorLeft hands them back to the room.
//
// A closed place takes nobody; it is hidden until its target shelf is open.
class ServicePlace : public Zelt::Time::Timer::TemporaryBehaviour {
public:
    // Designer-set fields: _id (a service place's design record), _checkoutCounter, _moneyStack,
    // _gatheringPlace, _servicePoint.
    static void Describe(Engine::Fields<ServicePlace>& f);

    Delegates::VisitorEventSource& VisitorLeft() { return _visitorLeft; }
    Engine::EventSource<>& VisitorCountValueChanged() { return _visitorCountValueChanged; }

    int Id() const { return _id; }
    bool IsOpen() const;
    bool IsBusy() const { return _isBusy; }
    // The visitors of the service point.
    int VisitorCount() const;
    // The service timer of the place's state (looked up by _id before Init); nullptr when
    // there is none.
    Zelt::Time::Timer::ITimer* Timer() const override;
    Core::ServicePlaceState* State() const { return _state; }
    CheckoutCounter* Counter() const { return _checkoutCounter.Get(); }

    // Throws SceneFileError naming the field when the counter, the money stack, the approach
    // area or the service point is missing (or what they check of their own data is wrong).
    void Init(Core::ServicePlaceState& state);
    void Destroy();

    // 0 while closed; else the service point's free places less the visitors on their way.
    int GetFreePlacesCount() const;
    // Takes a visitor while open and not busy, through the approach area.
    bool TryAddVisitor(Visitor& visitor);
    // Puts a restored visitor straight into the service point.
    bool TryLoadVisitor(Visitor& visitor);
    bool TryGetVisitor(Visitor*& visitor);

    // What a visitor pays here now: the sell prices of its products, times the temporary money
    // bonus while that is on.
    double GetProfit(const Visitor& visitor) const;

    void OnDestroy() override { Destroy(); }

private:
    void StateOnServiced();
    void StateOnOpenChanged(Core::ServicePlaceState& state, bool isOpen);
    void TargetShelfOnOpenChanged(Core::ShelfState& shelf, bool isOpen);
    void ServicePointOnVisitorLeft(Visitor& visitor);
    void ServicePointOnReached(Visitor& visitor);
    void ServicePointOnBusyChanged(bool isBusy);
    void ServicePointOnVisitorCountValueChanged();
    void GatheringPlaceOnVisitorLeft(Visitor& visitor);
    void CheckoutCounterOnSelectChanged(bool isSelected);
    void Pay(Visitor& visitor);
    void UpdateBusy();

    int _id = 0;
    Engine::WeakRef<CheckoutCounter> _checkoutCounter;
    Engine::WeakRef<Money::MoneyStack> _moneyStack;
    Engine::WeakRef<Interactable::Gathering::Common::GatheringPlace> _gatheringPlace;
    Engine::WeakRef<ServicePoint> _servicePoint;

    Delegates::VisitorLeft _visitorLeft;
    Engine::Event<> _visitorCountValueChanged;
    bool _isBusy = true;
    Core::ServicePlaceState* _state = nullptr;
    Core::ShelfState* _targetShelf = nullptr;
    bool _isWaitingForShelf = false;
    bool _isWaitingForOpening = false;
    const Zelt::Boosters::IBooster* _moneyBonus = nullptr;
    Core::ProductStateCollection* _products = nullptr;
};

} // namespace Game::GameWorld::Service
