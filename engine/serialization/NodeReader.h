#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/DataValue.h"
#include "engine/serialization/FieldCodec.h"

namespace Engine {

class ComponentRegistry;
struct ComponentTypeEntry;
class Node;
class Scene;
class Template;

// Builds nodes from node descriptions (scene files and templates), in this order:
// 1. every node of the build is created with its transform, its own active flag, its
//    components (their enabled flags) and the non-reference fields; the top nodes are kept
//    inactive meanwhile, so no component is woken yet;
// 2. template instances take their overrides once their whole subtree exists;
// 3. references are resolved, once the whole tree exists;
// 4. the top nodes get their active flags, in file order: Awake and OnEnable run then,
//    parents before children, each seeing its fields set and its references resolved.
// Should anything fail before step 4, every node of the build is destroyed again (nothing of
// it was woken) and the SceneFileError goes to the caller.
//
// The node format (JSON):
//     {"name": "Shelf 1", "active": true,
//      "transform": {"position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z]},
//      "components": [{"type": "TimerTicker", "enabled": true, "fields": {"_interval": 0.1}}],
//      "children": [ nodes ]}
// every key optional but "name". A node made from a template names it, and may set its own
// name, active flag and transform parts (in place of the template's), add components and
// children, and override fields anywhere in the instance, by path from the instance's root
// ("." for the root itself) and component type (the first of that type on the node):
//     {"template": "Shelf", "name": "Shelf 2", "overrides": {"Sign": {"Label": {"_text": "Milk"}}}}
class NodeReader {
public:
    explicit NodeReader(const ComponentRegistry& registry);
    ~NodeReader();
    NodeReader(const NodeReader&) = delete;
    NodeReader& operator=(const NodeReader&) = delete;

    // A scene file: {"nodes": [ nodes ]}, with an optional "comment" (any value, ignored); the
    // nodes become roots of the scene, after those it has.
    void ReadScene(Scene& scene, const DataValue& document, const std::string& file);
    // An instance of a template under `parent` (or as a root of `scene`). With a placement it
    // goes to that world position and rotation. With `activate` false it is left inactive.
    Node& Instantiate(const Template& source, Scene& scene, Node* parent,
                      const std::optional<std::pair<Vector3, Quaternion>>& placement, bool activate);

    // The JSON document of a file. Throws SceneFileError naming the file.
    static DataValue ReadFile(const std::string& file);

private:
    struct Context;

    std::string NameOf(const DataValue& description, const Context& context, const std::string& parentPath,
                       std::size_t index);
    void ReadNode(const DataValue& description, Node& node, const std::string& path, const Context& context,
                  std::optional<bool>* topActive);
    void ReadTransform(const DataValue& transform, Node& node, const std::string& path, const Context& context);
    void ReadComponents(const DataValue& components, Node& node, const std::string& path, const Context& context);
    void ReadFields(const DataValue& fields, Component& component, const ComponentTypeEntry& type,
                    const FieldSource& source, bool replacesEarlier);
    void ReadOverrides(const DataValue& overrides, Node& node, const std::string& path, const Context& context);
    // Checks for a template that contains itself, loads the template (once per file that names
    // it) and gives the context its description is read in.
    std::pair<const Template*, Context> EnterTemplate(const DataValue& templateName, const Context& context,
                                                      const std::string& path);
    void ResolveAll();

    const ComponentRegistry& _registry;
    FieldCodec _codec;
    std::vector<PendingReference> _pending;
};

} // namespace Engine
