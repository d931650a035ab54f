/*
 * Listens to one way and starts the visitors that leave it on a randomly picked other one. Awake
 * subscribes, and OnDestroy or the destructor undoes it, so the in-way does not call a destroyed
 * selector. A failed pick is logged and starts the visitor nowhere.
 */
#include "visitors/ways/RandomWaySelector.h"

#include "engine/serialization/Fields.h"
#include "visitors/ways/RandomPick.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

void RandomWaySelector::Describe(Engine::Fields<RandomWaySelector>& f) {
    f.Field("_inWay", &RandomWaySelector::_inWay);
    f.Field("_outWays", &RandomWaySelector::_outWays);
}

RandomWaySelector::~RandomWaySelector() { Unsubscribe(); }

void RandomWaySelector::Awake() {
    if (Way* in = _inWay.Get()) {
        in->VisitorLeft().Add<&RandomWaySelector::InWayOnVisitorLeft>(this);
        _subscribed = in;
    } else {
        Engine::Log::Error("RandomWaySelector on '" + GetNode().Name() + "': _inWay is missing");
    }
}

void RandomWaySelector::OnDestroy() { Unsubscribe(); }

void RandomWaySelector::Unsubscribe() {
    // The in-way may be gone before the selector; the weak reference is then empty and there is
    // nothing to remove.
    if (Way* in = _subscribed.Get()) {
        in->VisitorLeft().Remove<&RandomWaySelector::InWayOnVisitorLeft>(this);
    }
    _subscribed.Reset();
}

void RandomWaySelector::InWayOnVisitorLeft(Visitors::Common::Visitor& visitor) {
    if (Way* out = PickRandom(_outWays, *this, "_outWays")) {
        out->AddVisitor(visitor, nullptr);
    }
}

} // namespace Game::Ways
