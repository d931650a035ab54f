/*
 * Binds the listed service places to their states and acts as one checkout for arriving visitors.
 * Init first pairs and checks the entries, then sets the places up. From then on a count change in
 * a place starts a recount here, which refreshes the busy flag and the visitor total before
 * listeners are told; TryAddVisitor relies on that flag being current. _places keeps the scene
 * order for iteration while _offerOrder is shuffled.
 */
#include "world/service/ServiceGroup.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/extensions/ListExtension.h"
#include "engine/serialization/Fields.h"
#include "state/ServicePlaceStateCollection.h"
#include "world/WorldDataError.h"
#include "world/service/ServicePlace.h"

namespace Game::GameWorld::Service {

void ServiceGroup::Describe(Engine::Fields<ServiceGroup>& f) {
    f.Field("_servicePlaces", &ServiceGroup::_servicePlaces);
}

void ServiceGroup::Init(Core::ServicePlaceStateCollection& states) {
    Destroy();
    // Collected locally, so an error in the list or in an id leaves the group empty with no place
    // touched.
    std::vector<std::pair<ServicePlace*, Core::ServicePlaceState*>> bound;
    for (std::size_t i = 0; i < _servicePlaces.size(); ++i) {
        ServicePlace* place = _servicePlaces[i].Get();
        if (place == nullptr) {
            throw WorldDataError(*this, "_servicePlaces", "entry " + std::to_string(i) + " names no service place");
        }
        for (const auto& [other, state] : bound) {
            // A place listed twice would be subscribed to twice and have its visitors counted
            // double.
            if (other == place) {
                throw WorldDataError(*this, "_servicePlaces",
                                     "the service place \"" + place->GetNode().Name() + "\" is listed twice");
            }
        }
        Core::ServicePlaceState* state = states.GetItem(place->Id());
        if (state == nullptr) {
            throw WorldDataError(*place, "_id",
                                 "no service place of the design data has the id " + std::to_string(place->Id()));
        }
        bound.emplace_back(place, state);
    }
    _places.reserve(bound.size());
    _offerOrder.reserve(bound.size());
    try {
        for (const auto& [place, state] : bound) {
            // Listed first, so that a place whose own data is faulty is taken down with the rest.
            _places.push_back(place);
            place->VisitorLeft().Add<&ServiceGroup::ServicePlaceOnVisitorLeft>(this);
            place->VisitorCountValueChanged().Add<&ServiceGroup::ServicePlaceOnVisitorCountValueChanged>(this);
            place->Init(*state);
            _offerOrder.push_back(place);
        }
    } catch (...) {
        // A place whose Init threw before taking its state returns at once from its own Destroy,
        // and the group's two subscriptions are removed either way.
        Destroy();
        throw;
    }
    // Sets the first total and busy flag; with no places the sum is 0 and the group is busy.
    ServicePlaceOnVisitorCountValueChanged();
}

void ServiceGroup::Destroy() {
    for (ServicePlace* place : _places) {
        place->VisitorLeft().Remove<&ServiceGroup::ServicePlaceOnVisitorLeft>(this);
        place->VisitorCountValueChanged().Remove<&ServiceGroup::ServicePlaceOnVisitorCountValueChanged>(this);
        place->Destroy();
    }
    _places.clear();
    _offerOrder.clear();
}

int ServiceGroup::GetFreePlacesCount() {
    int sum = 0;
    for (const ServicePlace* place : _places) {
        sum += place->GetFreePlacesCount();
    }
    // With places reporting 3 and 0 the sum is 3 and the group is free; at 0 and 0 it turns busy.
    SetIsBusy(sum <= 0);
    return sum;
}

bool ServiceGroup::TryAddVisitor(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    Zelt::Common::Extensions::Shuffle(std::span<ServicePlace*>(_offerOrder));
    // Stops at the first place that accepts, so the visitor joins one place at most.
    return std::any_of(_offerOrder.begin(), _offerOrder.end(),
                       [&visitor](ServicePlace* place) { return place->TryAddVisitor(visitor); });
}

void ServiceGroup::ServicePlaceOnVisitorLeft(Visitor& visitor) { _visitorLeft.Raise(visitor); }

void ServiceGroup::ServicePlaceOnVisitorCountValueChanged() {
    GetFreePlacesCount();
    int count = 0;
    for (const ServicePlace* place : _places) {
        count += place->VisitorCount();
    }
    _visitorCount = count;
    _visitorCountValueChanged.Raise();
}

void ServiceGroup::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

} // namespace Game::GameWorld::Service
