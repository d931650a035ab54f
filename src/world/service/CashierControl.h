#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

class Cashier;

namespace Game::Core {
class CashierState;
}

namespace Game::GameWorld::Service {

class CheckoutCounter;

// Connects one cashier to one checkout counter. It waits for the checkout to open, then for the
// cashier to be hired; then it places the cashier at the counter's staff spot and keeps the counter
// selected for as long as the scene lives, so the counter serves without the player.
//
// Init binds it to the cashier's state, which must outlive it or be let go with Destroy first.
class CashierControl : public Engine::Component {
public:
    // Designer-set fields: _id (the cashier's design record), _checkoutCounter.
    static void Describe(Engine::Fields<CashierControl>& f);

    int Id() const { return _id; }
    CheckoutCounter* Counter() const { return _checkoutCounter.Get(); }
    // The figure once placed.
    Cashier* Figure() const { return _cashier.Get(); }

    void Init(Core::CashierState& cashierState);
    // Drops whichever subscription is left; a placed figure goes back to its pool and the counter
    // follows its player area again.
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void CashierStateOnOpenChanged(Core::CashierState& state, bool isOpen);
    void CashierStateOnHireChanged(Core::CashierState& state, bool isHire);
    void Opened();
    void CreateCashier();

    int _id = 0;
    Engine::WeakRef<CheckoutCounter> _checkoutCounter;

    Core::CashierState* _cashierState = nullptr;
    bool _isWaitingForOpen = false;
    bool _isWaitingForHire = false;
    Engine::WeakRef<Cashier> _cashier;
};

} // namespace Game::GameWorld::Service
