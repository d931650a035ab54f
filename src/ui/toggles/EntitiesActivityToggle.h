#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// A node shown while the look is on, or while it is off when reversed.
struct EntityActivityData {
    Engine::WeakRef<Engine::Node> Entity;
    bool IsReverse = false;

    static void Describe(Engine::RecordFields<EntityActivityData>& f);
};

// Shows the state by showing and hiding nodes: each one is shown when the look XOR its own
// IsReverse is on, so one toggle can swap two panels.
class EntitiesActivityToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _entities.
    static void Describe(Engine::Fields<EntitiesActivityToggle>& f);

protected:
    void Change(bool isOn) override;

private:
    std::vector<EntityActivityData> _entities;
};

} // namespace Zelt::UI::Toggles
