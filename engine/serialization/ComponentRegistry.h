#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/serialization/Fields.h"

namespace Engine {

class Component;
class Node;

// A component type that files can name: how to add one to a node, and its designer-set fields.
struct ComponentTypeEntry {
    // The unqualified type name files use ("TimerTicker").
    std::string Name;
    const ComponentTypeInfo* Info = nullptr;
    // Adds a new instance to the node (which the readers keep inactive while they build).
    std::function<Component&(Node&)> Create;
    std::vector<FieldInfo> Fields;

    // The field of that name, or nullptr.
    const FieldInfo* FindField(std::string_view name) const;
};

// The component types that scene and template files may use, by unqualified name.
//
// Each type is registered once, at start-up, from an explicit list function of its library
// (the game's RegisterGameComponents). Self-registering objects in the components' own .cpp
// files would not do: the game and the engine are static libraries, and the linker leaves
// out every object file that no code refers to, taking such a registrar with it; a component
// that only a scene file names would silently be missing. A list is also easy to read.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // The registry the scene files and FieldAccess use.
    static ComponentRegistry& Shared();

    // Registers T under its unqualified name, created with its default constructor, with
    // the fields of its static Describe(Engine::Fields<T>&) when it has one. A name that is
    // taken already (by T or by another type of that name) raises ArgumentError.
    template <typename T>
    void Register() {
        static_assert(std::is_base_of_v<Component, T>, "Only components can be registered");
        static_assert(std::is_default_constructible_v<T>,
                      "Register a type without a default constructor with a factory");
        Register<T>([](Node& node) -> Component& { return node.AddComponent<T>(); });
    }

    // Registers T with a factory that adds an instance to the given node.
    template <typename T>
    void Register(std::function<Component&(Node&)> create) {
        static_assert(std::is_base_of_v<Component, T>, "Only components can be registered");
        ComponentTypeEntry entry;
        entry.Info = &ComponentTypeOf<T>();
        entry.Name = entry.Info->Name;
        entry.Create = std::move(create);
        if constexpr (requires(Fields<T> & f) { T::Describe(f); }) {
            Fields<T> fields(entry.Fields);
            T::Describe(fields);
        } else {
            static_assert(
                !requires { &T::Describe; },
                "T inherits Describe from a base: declare its own and call f.Include<Base>()");
        }
        Add(std::move(entry));
    }

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // By unqualified name, or nullptr.
    const ComponentTypeEntry* Find(std::string_view name) const;
    // By the exact type of a component, or nullptr when that type is not registered.
    const ComponentTypeEntry* Find(const ComponentTypeInfo& type) const;
    std::vector<std::string> Names() const;

private:
    void Add(ComponentTypeEntry entry);

    std::vector<std::unique_ptr<ComponentTypeEntry>> _entries;
    std::map<std::string, const ComponentTypeEntry*, std::less<>> _byName;
    std::unordered_map<const ComponentTypeInfo*, const ComponentTypeEntry*> _byType;
};

} // namespace Engine
