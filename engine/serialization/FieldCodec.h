#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/DataValue.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFileError.h"

namespace Engine {

class Component;
class ComponentRegistry;
class Node;

// Where a value was written, for messages: the file and place, and for a value inside a
// template instance, every instance around it (innermost first: its path, the file).
struct FieldSource {
    SceneFileError::Location Where;
    std::vector<std::pair<std::string, std::string>> Instances;

    SceneFileError Error(std::string problem) const;
    // The error as seen through the instances around it.
    SceneFileError Wrap(const SceneFileError& error) const;
};

// A reference read from a file, waiting until the nodes it may point at exist.
struct PendingReference {
    static constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

    // One step from a record down to a member of it: the member, and the item of a list
    // member (or NoIndex).
    struct RecordStep {
        const RecordMember* Member = nullptr;
        std::size_t Index = NoIndex;
    };

    Component* Owner = nullptr;
    const FieldInfo* Field = nullptr;
    // The item of a list field, or NoIndex.
    std::size_t Index = NoIndex;
    // For a reference inside a record: the way from the field (or its item) to it, outermost
    // record first. Empty for a reference that is the field (or its item) itself.
    std::vector<RecordStep> Route;
    std::string Path;
    // The component type named in the file; empty: the first component of the field's type.
    std::string ComponentName;
    FieldSource Source;
};

// Reads values as files write them into designer-set fields, and writes fields back out.
//
// File forms: int as an integer; float and double as numbers; bool as true/false; strings;
// Vector2 [x, y]; Vector3 [x, y, z]; Quaternion as Euler angles [x, y, z] in degrees; Color as
// [r, g, b, a] with every channel from 0 to 1 (alpha included, so nothing is silently opaque);
// enums by name; lists as arrays; records as objects of their members' names; resources (an
// AudioClip) by name, or null. References are null or a path: "World/Shelves/Shelf 1" from the
// scene's roots, or "./Child", "../Sibling", "." relative to the component's own node; a
// component is the first one of the field's type on that node, or the one named by
// {"node": path, "component": "TimerTicker"}.
class FieldCodec {
public:
    explicit FieldCodec(const ComponentRegistry& registry) : _registry(registry) {}

    // Sets the field. References go to `pending` to be resolved later; without a pending
    // list they resolve at once. Throws SceneFileError at `source` for a value of the wrong form.
    void Read(Component& component, const FieldInfo& field, const DataValue& value, const FieldSource& source,
              std::vector<PendingReference>* pending) const;
    // Stores the target of a reference. Throws SceneFileError when it does not resolve.
    void Resolve(const PendingReference& reference) const;
    // The field's value in file form. References are written as paths from the scene's roots.
    DataValue Write(Component& component, const FieldInfo& field) const;

    // The node a path leads to from `from`, or nullptr.
    static Node* FindNode(Node& from, const std::string& path);
    // Names from the scene's roots, separated by '/'.
    static std::string PathOf(const Node& node);
    // A value as messages show it after "got".
    static std::string Shown(const DataValue& value);

private:
    // Where a value read inside a record sits: the component's field (and its item) the record
    // belongs to, and the members leading to the value.
    struct RecordPlace {
        const FieldInfo* Field = nullptr;
        std::size_t Index = PendingReference::NoIndex;
        std::vector<PendingReference::RecordStep> Route;
    };

    // Reads one value: the field's, an item of a list field, or (with `place`) a record's
    // member, whose FieldInfo `field` is then. Messages name the value after the prefix that
    // source.Where.Field holds ("_windows[1]." inside a record, empty for a field).
    void ReadItem(Component& component, const FieldInfo& field, void* slot, std::size_t index, const DataValue& value,
                  const FieldSource& source, std::vector<PendingReference>* pending,
                  const RecordPlace* place = nullptr) const;
    // Reads a record from an object of its members; `source` names the record itself.
    void ReadRecord(Component& component, const RecordType& record, void* slot, const DataValue& value,
                    const FieldSource& source, std::vector<PendingReference>* pending, const RecordPlace& place) const;
    DataValue WriteItem(const FieldType& type, const void* slot) const;
    DataValue WriteRecord(const RecordType& record, const void* slot) const;

    const ComponentRegistry& _registry;
};

} // namespace Engine
