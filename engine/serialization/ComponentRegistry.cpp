/*
 * Stores component types and finds them by name or by type. Add gives each entry its own heap
 * object, and both maps point to it, so the pointers handed out stay valid while more types are
 * registered.
 */
#include "engine/serialization/ComponentRegistry.h"

#include <utility>

#include "engine/core/Errors.h"

namespace Engine {

const FieldInfo* ComponentTypeEntry::FindField(std::string_view name) const {
    for (const FieldInfo& field : Fields) {
        if (field.Name == name) {
            return &field;
        }
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeEntry* ComponentRegistry::Find(std::string_view name) const {
    // The map's std::less<> compares string_view keys directly, without building a string.
    const auto it = _byName.find(name);
    return it != _byName.end() ? it->second : nullptr;
}

const ComponentTypeEntry* ComponentRegistry::Find(const ComponentTypeInfo& type) const {
    // Keyed by the address of the type info, so a derived type does not find its base's entry.
    const auto it = _byType.find(&type);
    return it != _byType.end() ? it->second : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_byName.size());
    // The map is sorted, so the names come out in order whatever the registration order.
    for (const auto& [name, entry] : _byName) {
        names.push_back(name);
    }
    return names;
}

void ComponentRegistry::Add(ComponentTypeEntry entry) {
    if (const ComponentTypeEntry* taken = Find(entry.Name)) {
        if (taken->Info == entry.Info) {
            throw ArgumentError("The component type " + entry.Info->QualifiedName + " is already registered.");
        }
        throw ArgumentError("The component types " + taken->Info->QualifiedName + " and " + entry.Info->QualifiedName +
                            " cannot both be registered under the name \"" + entry.Name + "\".");
    }
    _entries.push_back(std::make_unique<ComponentTypeEntry>(std::move(entry)));
    // The argument has been moved from, so the maps must take their keys from the stored entry.
    const ComponentTypeEntry* added = _entries.back().get();
    _byName.emplace(added->Name, added);
    _byType.emplace(added->Info, added);
}

} // namespace Engine
