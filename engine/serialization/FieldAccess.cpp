/*
 * Gives access by name to the described fields of a single component, leaving all conversion to
 * FieldCodec. Set, Get and Dump first fetch the type's entry from the shared registry, so an
 * unregistered type ends in a SceneFileError before any field is read or written.
 */
#include "engine/serialization/FieldAccess.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/SceneFileError.h"

namespace Engine {

namespace {

const ComponentTypeEntry& EntryOf(Component& component) {
    const ComponentTypeEntry* entry = ComponentRegistry::Shared().Find(component.TypeInfo());
    if (entry == nullptr) {
        throw SceneFileError({{}, FieldCodec::PathOf(component.GetNode()), component.TypeInfo().Name, {}},
                             "the component type is not registered");
    }
    return *entry;
}

const FieldInfo& FieldOf(Component& component, const ComponentTypeEntry& entry, std::string_view name) {
    const FieldInfo* field = entry.FindField(name);
    if (field == nullptr) {
        throw SceneFileError({{}, FieldCodec::PathOf(component.GetNode()), entry.Name, std::string(name)},
                             "unknown field");
    }
    return *field;
}

} // namespace

void FieldAccess::Set(Component& component, std::string_view field, const DataValue& value) {
    const ComponentTypeEntry& entry = EntryOf(component);
    const FieldInfo& info = FieldOf(component, entry, field);
    // The field part of the location stays empty because the codec appends the field's name to it.
    // With the name already there, a message would speak of "_interval_interval".
    const FieldSource source{{{}, FieldCodec::PathOf(component.GetNode()), entry.Name, {}}, {}};
    // The null list tells the codec to resolve a reference during this call instead of queuing it,
    // so the target node must already exist.
    FieldCodec(ComponentRegistry::Shared()).Read(component, info, value, source, nullptr);
}

DataValue FieldAccess::Get(Component& component, std::string_view field) {
    const ComponentTypeEntry& entry = EntryOf(component);
    return FieldCodec(ComponentRegistry::Shared()).Write(component, FieldOf(component, entry, field));
}

std::string FieldAccess::Dump(Component& component) {
    const ComponentTypeEntry& entry = EntryOf(component);
    const FieldCodec codec(ComponentRegistry::Shared());
    std::string text = entry.Name + " on \"" + FieldCodec::PathOf(component.GetNode()) + "\"\n";
    for (const FieldInfo& field : entry.Fields) {
        text += "  " + field.Name + ": " + codec.Write(component, field).ToJson() + "\n";
    }
    return text;
}

} // namespace Engine
