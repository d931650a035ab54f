/*
 * Works in two passes: the first checks the entries and the creator without binding anything, the
 * second binds, so a faulty scene is refused whole and not left half staffed. The lookups of the
 * second pass rely on the first having found each one present.
 */
#include "world/service/CashierControlCollection.h"

#include <string>

#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "state/CashierStateCollection.h"
#include "world/WorldDataError.h"
#include "world/service/CashierControl.h"
#include "world/service/CashiersCreator.h"

namespace Game::GameWorld::Service {

void CashierControlCollection::Describe(Engine::Fields<CashierControlCollection>& f) {
    f.Field("_cashierControls", &CashierControlCollection::_cashierControls);
}

// The business state must have been created before this is called.
void CashierControlCollection::Init() { Init(Core::BusinessState::Instance()->Cashiers()); }

void CashierControlCollection::Init(Core::CashierStateCollection& states) {
    for (std::size_t i = 0; i < _cashierControls.size(); ++i) {
        const CashierControl* control = _cashierControls[i].Get();
        if (control == nullptr) {
            throw WorldDataError(*this, "_cashierControls", "entry " + std::to_string(i) + " is empty");
        }
        if (states.GetItem(control->Id()) == nullptr) {
            throw WorldDataError(*control, "_id", "no cashier record has the id " + std::to_string(control->Id()));
        }
        if (control->Counter() == nullptr) {
            throw WorldDataError(*control, "_checkoutCounter", "no checkout counter is given");
        }
    }
    // An empty list is valid and needs no creator in the scene.
    if (!_cashierControls.empty()) {
        CashiersCreator* creator = CashiersCreator::Instance();
        if (creator == nullptr) {
            throw WorldDataError(*this, "_cashierControls", "the scene has no CashiersCreator to place the cashiers");
        }
        if (!creator->IsInit()) {
            // Create would load the templates itself, but only when the first cashier is placed;
            // loading here brings a bad template to light during Init.
            creator->Init();
        }
    }
    for (const auto& control : _cashierControls) {
        control->Init(*states.GetItem(control->Id()));
    }
}

void CashierControlCollection::Destroy() {
    for (const auto& control : _cashierControls) {
        // A control may already be gone when the scene is taken down, so an empty reference is
        // passed over.
        if (CashierControl* c = control.Get()) {
            c->Destroy();
        }
    }
}

} // namespace Game::GameWorld::Service
