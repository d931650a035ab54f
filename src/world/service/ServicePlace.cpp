/*
 * Runs one checkout from approach to payment. TryAddVisitor sends a visitor to the gathering
 * place; leaving it moves the visitor on to the service point; once it is at the head and the
 * counter is selected, the state serves it. StateOnServiced frees the head, and the service
 * point's VisitorLeft leads to Pay, which books the money and reports the departure. _state is set
 * while the place is bound, and both the handlers and Destroy rely on that.
 */
#include "world/service/ServicePlace.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "monetisation/Purchases.h"
#include "state/BusinessState.h"
#include "state/ProductState.h"
#include "state/ServicePlaceState.h"
#include "state/ShelfState.h"
#include "state/saving/SavingGame.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"
#include "world/WorldDataError.h"
#include "world/money/MoneyStack.h"
#include "world/service/CheckoutCounter.h"
#include "world/service/ServicePoint.h"

namespace Game::GameWorld::Service {

void ServicePlace::Describe(Engine::Fields<ServicePlace>& f) {
    f.Field("_id", &ServicePlace::_id);
    f.Field("_checkoutCounter", &ServicePlace::_checkoutCounter);
    f.Field("_moneyStack", &ServicePlace::_moneyStack);
    f.Field("_gatheringPlace", &ServicePlace::_gatheringPlace);
    f.Field("_servicePoint", &ServicePlace::_servicePoint);
}

bool ServicePlace::IsOpen() const { return _state != nullptr && _state->IsOpen(); }

int ServicePlace::VisitorCount() const {
    const ServicePoint* point = _servicePoint.Get();
    return point != nullptr ? point->VisitorCount() : 0;
}

Zelt::Time::Timer::ITimer* ServicePlace::Timer() const {
    if (_state != nullptr) {
        return &_state->Timer();
    }
    // The live state is built before the scene, so displays that wake before Init find the
    // timer all the same.
    Core::BusinessState* business = Core::BusinessState::Instance();
    Core::ServicePlaceState* state = business != nullptr ? business->ServicePlaces().GetItem(_id) : nullptr;
    return state != nullptr ? &state->Timer() : nullptr;
}

void ServicePlace::Init(Core::ServicePlaceState& state) {
    Destroy();
    CheckoutCounter* counter = _checkoutCounter.Get();
    Money::MoneyStack* moneyStack = _moneyStack.Get();
    Interactable::Gathering::Common::GatheringPlace* gathering = _gatheringPlace.Get();
    ServicePoint* point = _servicePoint.Get();
    // All four parts are checked before anything is started or subscribed to, so these errors
    // leave the place unbound.
    if (counter == nullptr) {
        throw WorldDataError(*this, "_checkoutCounter", "no checkout counter is given");
    }
    if (moneyStack == nullptr) {
        throw WorldDataError(*this, "_moneyStack", "no money stack is given");
    }
    if (gathering == nullptr) {
        throw WorldDataError(*this, "_gatheringPlace", "no approach area is given");
    }
    if (point == nullptr) {
        throw WorldDataError(*this, "_servicePoint", "no service point is given");
    }
    // The money stack checks its layout first, so that a fault there leaves nothing followed.
    moneyStack->Init(state.MoneyStack());

    // From here on Destroy has something to undo; it returns early while _state is null.
    _state = &state;
    // Purchases and the business state are optional: without the first GetProfit applies no bonus,
    // without the second it counts no products and no shelf is waited for.
    if (Monetisation::Purchases* purchases = Monetisation::Purchases::Instance()) {
        _moneyBonus = &purchases->AdsBonuses().TemporaryMoneyBonus().MoneyBonus();
    }
    if (Core::BusinessState* business = Core::BusinessState::Instance()) {
        _products = &business->Products();
        _targetShelf = business->Shelves().GetItem(state.Config().TargetShelfId);
    }
    state.Serviced().Add<&ServicePlace::StateOnServiced>(this);
    counter->Init(state);

    point->_id = _id;
    point->Init();
    point->VisitorLeft().Add<&ServicePlace::ServicePointOnVisitorLeft>(this);
    point->BusyChanged().Add<&ServicePlace::ServicePointOnBusyChanged>(this);
    point->VisitorCountValueChanged().Add<&ServicePlace::ServicePointOnVisitorCountValueChanged>(this);
    point->Reached().Add<&ServicePlace::ServicePointOnReached>(this);
    gathering->Init();
    gathering->VisitorLeft().Add<&ServicePlace::GatheringPlaceOnVisitorLeft>(this);
    // Subscribed after the counter's own Init, so a selection settled there is not heard here;
    // ServicePointOnReached asks IsSelected instead.
    counter->SelectChanged().Add<&ServicePlace::CheckoutCounterOnSelectChanged>(this);
    UpdateBusy();

    if (state.IsOpen()) {
        return;
    }
    state.OpenChanged().Add<&ServicePlace::StateOnOpenChanged>(this);
    _isWaitingForOpening = true;
    // With the shelf still closed the place's node is switched off until TargetShelfOnOpenChanged
    // turns it on; an open or absent shelf leaves the node as it is.
    if (_targetShelf != nullptr && !_targetShelf->IsOpen()) {
        GetNode().SetActive(false);
        _targetShelf->OpenChanged().Add<&ServicePlace::TargetShelfOnOpenChanged>(this);
        _isWaitingForShelf = true;
    }
}

void ServicePlace::Destroy() {
    if (_state == nullptr) {
        return;
    }
    _state->Serviced().Remove<&ServicePlace::StateOnServiced>(this);
    if (_isWaitingForOpening) {
        _state->OpenChanged().Remove<&ServicePlace::StateOnOpenChanged>(this);
        _isWaitingForOpening = false;
    }
    if (_isWaitingForShelf && _targetShelf != nullptr) {
        _targetShelf->OpenChanged().Remove<&ServicePlace::TargetShelfOnOpenChanged>(this);
    }
    _isWaitingForShelf = false;
    if (CheckoutCounter* counter = _checkoutCounter.Get()) {
        counter->SelectChanged().Remove<&ServicePlace::CheckoutCounterOnSelectChanged>(this);
        counter->Destroy();
    }
    if (ServicePoint* point = _servicePoint.Get()) {
        point->VisitorLeft().Remove<&ServicePlace::ServicePointOnVisitorLeft>(this);
        point->BusyChanged().Remove<&ServicePlace::ServicePointOnBusyChanged>(this);
        point->VisitorCountValueChanged().Remove<&ServicePlace::ServicePointOnVisitorCountValueChanged>(this);
        point->Reached().Remove<&ServicePlace::ServicePointOnReached>(this);
        point->Destroy();
    }
    if (Interactable::Gathering::Common::GatheringPlace* gathering = _gatheringPlace.Get()) {
        gathering->VisitorLeft().Remove<&ServicePlace::GatheringPlaceOnVisitorLeft>(this);
        gathering->Destroy();
    }
    if (Money::MoneyStack* moneyStack = _moneyStack.Get()) {
        moneyStack->Destroy();
    }
    _state = nullptr;
    _targetShelf = nullptr;
    _moneyBonus = nullptr;
    _products = nullptr;
    // Without a state nobody may be taken in, so the flag rests at true.
    _isBusy = true;
}

int ServicePlace::GetFreePlacesCount() const {
    if (!IsOpen()) {
        return 0;
    }
    const ServicePoint* point = _servicePoint.Get();
    const Interactable::Gathering::Common::GatheringPlace* gathering = _gatheringPlace.Get();
    if (point == nullptr || gathering == nullptr) {
        return 0;
    }
    // Visitors still approaching already have a claim on the line: 5 free spots and 2 on their way
    // leave 3. The result can drop below zero, for example 1 free and 2 approaching gives -1, so
    // callers test for 0 or less.
    return point->GetFreePlacesCount() - gathering->VisitorCount();
}

bool ServicePlace::TryAddVisitor(Visitor& visitor) {
    if (!IsOpen() || _isBusy) {
        return false;
    }
    Interactable::Gathering::Common::GatheringPlace* gathering = _gatheringPlace.Get();
    if (gathering == nullptr || !gathering->TryAddVisitor(visitor)) {
        return false;
    }
    // Recorded as inside from the approach on; Pay or TryGetVisitor takes the record out again.
    _state->VisitorsInside().AddVisitor(visitor);
    // One more visitor is approaching now, so the cached flag may have to turn before anyone
    // reacts to the event.
    UpdateBusy();
    _visitorCountValueChanged.Raise();
    return true;
}

bool ServicePlace::TryLoadVisitor(Visitor& visitor) {
    ServicePoint* point = _servicePoint.Get();
    // A loaded visitor goes straight to the service point, past the approach area, and neither the
    // open nor the busy check applies.
    if (_state == nullptr || point == nullptr || !point->TryLoadVisitor(visitor)) {
        return false;
    }
    _state->VisitorsInside().AddVisitor(visitor);
    return true;
}

bool ServicePlace::TryGetVisitor(Visitor*& visitor) {
    ServicePoint* point = _servicePoint.Get();
    if (_state == nullptr || point == nullptr || !point->TryGetVisitor(visitor)) {
        visitor = nullptr;
        return false;
    }
    // Taken away without paying: no money is added and VisitorLeft is not raised here.
    _state->VisitorsInside().RemoveVisitor(*visitor);
    return true;
}

double ServicePlace::GetProfit(const Visitor& visitor) const {
    double profit = 0.0;
    if (_products != nullptr) {
        // The price is read at the time of payment; an id listed twice is paid twice, and an id
        // with no product adds nothing.
        for (const int productId : visitor.Info().ProductsIds) {
            if (const Core::ProductState* product = _products->GetItem(productId)) {
                profit += product->SellPrice().Value();
            }
        }
    }
    // Two products at 10 and 15 make 25; an active bonus of 2 turns that into 50.
    if (_moneyBonus != nullptr && _moneyBonus->IsActive()) {
        profit *= _moneyBonus->Value();
    }
    return profit;
}

void ServicePlace::Pay(Visitor& visitor) {
    // VisitorLeft is raised last, so its listeners find the visitor off the inside list and the
    // money booked.
    _state->VisitorsInside().RemoveVisitor(visitor);
    _state->MoneyStack().Add(GetProfit(visitor));
    _visitorLeft.Raise(visitor);
}

void ServicePlace::StateOnServiced() {
    if (ServicePoint* point = _servicePoint.Get()) {
        // Freed before the save, so a payment made while the head is leaving is already in the
        // saved state.
        point->ToFree();
    }
    if (Core::SavingGame* saving = Core::SavingGame::Instance()) {
        saving->Save(false);
    }
}

void ServicePlace::StateOnOpenChanged(Core::ServicePlaceState& state, bool isOpen) {
    if (!isOpen) {
        return;
    }
    state.OpenChanged().Remove<&ServicePlace::StateOnOpenChanged>(this);
    _isWaitingForOpening = false;
    // The place had 0 free places while closed, so the busy flag and the group's totals have to be
    // worked out again.
    UpdateBusy();
    _visitorCountValueChanged.Raise();
}

void ServicePlace::TargetShelfOnOpenChanged(Core::ShelfState& shelf, bool isOpen) {
    if (!isOpen) {
        return;
    }
    shelf.OpenChanged().Remove<&ServicePlace::TargetShelfOnOpenChanged>(this);
    _isWaitingForShelf = false;
    // Only the node is shown here; opening the place remains a separate event, handled by
    // StateOnOpenChanged.
    GetNode().SetActive(true);
}

void ServicePlace::ServicePointOnVisitorLeft(Visitor& visitor) { Pay(visitor); }

void ServicePlace::ServicePointOnReached(Visitor& /*visitor*/) {
    // Serving needs both a visitor at the head and a selected counter. They can come in either
    // order, so this handler and CheckoutCounterOnSelectChanged each check the other half.
    if (const CheckoutCounter* counter = _checkoutCounter.Get(); counter != nullptr && counter->IsSelected()) {
        _state->Serve();
    }
}

void ServicePlace::CheckoutCounterOnSelectChanged(bool isSelected) {
    if (!isSelected) {
        _state->StopService();
        return;
    }
    if (const ServicePoint* point = _servicePoint.Get(); point != nullptr && point->IsReached()) {
        _state->Serve();
    }
}

void ServicePlace::ServicePointOnBusyChanged(bool /*isBusy*/) { UpdateBusy(); }

void ServicePlace::ServicePointOnVisitorCountValueChanged() {
    UpdateBusy();
    _visitorCountValueChanged.Raise();
}

void ServicePlace::GatheringPlaceOnVisitorLeft(Visitor& visitor) {
    ServicePoint* point = _servicePoint.Get();
    if (point == nullptr || !point->TryAddVisitor(visitor)) {
        // No room left in the line: it pays and goes, rather than stand about.
        Pay(visitor);
    }
    // Needed on both paths: the visitor is no longer approaching, and has either taken a spot in
    // the line or gone.
    UpdateBusy();
    _visitorCountValueChanged.Raise();
}

void ServicePlace::UpdateBusy() { _isBusy = GetFreePlacesCount() <= 0; }

} // namespace Game::GameWorld::Service
