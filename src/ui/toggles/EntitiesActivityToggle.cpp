/*
 * Applies one look to a list of nodes, skipping entries whose node is absent.
 */
#include "ui/toggles/EntitiesActivityToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Zelt::UI::Toggles {

void EntityActivityData::Describe(Engine::RecordFields<EntityActivityData>& f) {
    f.Field("Entity", &EntityActivityData::Entity).Field("IsReverse", &EntityActivityData::IsReverse);
}

void EntitiesActivityToggle::Describe(Engine::Fields<EntitiesActivityToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_entities", &EntitiesActivityToggle::_entities);
}

void EntitiesActivityToggle::Change(bool isOn) {
    for (const EntityActivityData& entity : _entities) {
        if (Engine::Node* node = entity.Entity.Get()) {
            // For booleans, != is XOR: with isOn true, a plain entry gives true and is shown,
            // while a reversed one gives false and is hidden.
            node->SetActive(isOn != entity.IsReverse);
        }
    }
}

} // namespace Zelt::UI::Toggles
