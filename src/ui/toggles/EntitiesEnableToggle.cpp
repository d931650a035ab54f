/*
 * Applies one look to a list of components, leaving their nodes' own active flags alone.
 */
#include "ui/toggles/EntitiesEnableToggle.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Toggles {

void EntityEnableData::Describe(Engine::RecordFields<EntityEnableData>& f) {
    f.Field("Entity", &EntityEnableData::Entity).Field("IsReverse", &EntityEnableData::IsReverse);
}

void EntitiesEnableToggle::Describe(Engine::Fields<EntitiesEnableToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_entities", &EntitiesEnableToggle::_entities);
}

void EntitiesEnableToggle::Change(bool isOn) {
    for (const EntityEnableData& entity : _entities) {
        if (Engine::Component* component = entity.Entity.Get()) {
            // With isOn false, a reversed entry gives false != true, so it is enabled, while a
            // plain one is disabled. Empty references are skipped.
            component->SetEnabled(isOn != entity.IsReverse);
        }
    }
}

} // namespace Zelt::UI::Toggles
