/*
 * Walks a cashier through three stages, open, hired and placed, subscribing to one state event at
 * a time, so at most one of the two waiting flags is true. A stage already reached when Init runs
 * is passed at once, so an open and hired cashier is placed inside Init itself. The flags tell
 * Destroy which handler is still registered, and Init calls Destroy first, so it can be called
 * again to bind another state.
 */
#include "world/service/CashierControl.h"

#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/CashierState.h"
#include "world/service/Cashier.h"
#include "world/service/CashiersCreator.h"
#include "world/service/CheckoutCounter.h"

namespace Game::GameWorld::Service {

void CashierControl::Describe(Engine::Fields<CashierControl>& f) {
    f.Field("_id", &CashierControl::_id);
    f.Field("_checkoutCounter", &CashierControl::_checkoutCounter);
}

void CashierControl::Init(Core::CashierState& cashierState) {
    Destroy();
    _cashierState = &cashierState;
    if (cashierState.IsOpen()) {
        Opened();
        return;
    }
    cashierState.OpenChanged().Add<&CashierControl::CashierStateOnOpenChanged>(this);
    _isWaitingForOpen = true;
}

void CashierControl::Destroy() {
    // _cashierState is null before Init and after Destroy, so a repeated call finds nothing left
    // to undo.
    if (_cashierState != nullptr) {
        if (_isWaitingForOpen) {
            _cashierState->OpenChanged().Remove<&CashierControl::CashierStateOnOpenChanged>(this);
        }
        if (_isWaitingForHire) {
            _cashierState->HireChanged().Remove<&CashierControl::CashierStateOnHireChanged>(this);
        }
    }
    _isWaitingForOpen = false;
    _isWaitingForHire = false;
    _cashierState = nullptr;
    if (Cashier* cashier = _cashier.Get()) {
        Engine::ObjectPool::Despawn(cashier->GetNode());
        if (CheckoutCounter* counter = _checkoutCounter.Get()) {
            counter->SetAlwaysSelected(false);
        }
    }
    _cashier.Reset();
}

void CashierControl::CashierStateOnOpenChanged(Core::CashierState& state, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Opening happens once: stop listening in the handler itself.
    state.OpenChanged().Remove<&CashierControl::CashierStateOnOpenChanged>(this);
    _isWaitingForOpen = false;
    Opened();
}

void CashierControl::Opened() {
    if (_cashierState->IsHire()) {
        CreateCashier();
        return;
    }
    _cashierState->HireChanged().Add<&CashierControl::CashierStateOnHireChanged>(this);
    _isWaitingForHire = true;
}

void CashierControl::CashierStateOnHireChanged(Core::CashierState& state, bool isHire) {
    if (!isHire) {
        return;
    }
    // Unsubscribed before the figure is made, so a later hire change cannot place a second one.
    state.HireChanged().Remove<&CashierControl::CashierStateOnHireChanged>(this);
    _isWaitingForHire = false;
    CreateCashier();
}

void CashierControl::CreateCashier() {
    CheckoutCounter* counter = _checkoutCounter.Get();
    CashiersCreator* creator = CashiersCreator::Instance();
    // The collection checks both before it starts; a piece removed since has no one to serve.
    if (counter == nullptr || creator == nullptr) {
        // No subscription is left at this point, so placing is not tried again until the next
        // Init.
        Engine::Log::Error("The cashier control '" + GetNode().Name() + "' has no counter or no cashiers creator.");
        return;
    }
    // The remembered figure is also what tells Destroy that the counter was set to stay selected.
    _cashier = &creator->Create(counter->StaffStayPoint());
    counter->SetAlwaysSelected(true);
}

} // namespace Game::GameWorld::Service
