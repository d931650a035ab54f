#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// A component enabled while the look is on, or while it is off when reversed.
struct EntityEnableData {
    Engine::WeakRef<Engine::Component> Entity;
    bool IsReverse = false;

    static void Describe(Engine::RecordFields<EntityEnableData>& f);
};

// Shows the state by enabling and disabling components: each one is enabled when the look XOR
// its own IsReverse is on.
class EntitiesEnableToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _entities.
    static void Describe(Engine::Fields<EntitiesEnableToggle>& f);

protected:
    void Change(bool isOn) override;

private:
    std::vector<EntityEnableData> _entities;
};

} // namespace Zelt::UI::Toggles
