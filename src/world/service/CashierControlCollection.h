#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class CashierStateCollection;
}

namespace Game::GameWorld::Service {

class CashierControl;

// Every cashier control of the store: binds each to the cashier state of its id.
class CashierControlCollection : public Engine::Component {
public:
    // Designer-set fields: _cashierControls.
    static void Describe(Engine::Fields<CashierControlCollection>& f);

    // Checks everything before any control is bound, and throws Engine::SceneFileError naming:
    // _cashierControls for an empty entry or a scene without a CashiersCreator, a control's _id
    // that no cashier record has, a control without its _checkoutCounter, and the creator's
    // _cashierTemplates when they cannot be used.
    void Init();
    void Init(Core::CashierStateCollection& states);
    void Destroy();

    int Count() const { return static_cast<int>(_cashierControls.size()); }
    CashierControl& At(int index) const { return *_cashierControls[static_cast<std::size_t>(index)].Get(); }

    void OnDestroy() override { Destroy(); }

private:
    std::vector<Engine::WeakRef<CashierControl>> _cashierControls;
};

} // namespace Game::GameWorld::Service
