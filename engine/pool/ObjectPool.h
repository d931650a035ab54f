#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace Engine {

class Node;
class Template;

// Reuses node trees made from one template instead of creating and destroying them (products,
// money, visitors). Take gives an active instance: one that was returned, or a new one.
// Return deactivates an instance and parks it under the pool's holder node.
//
// The instances belong to the holder's scene like any node; the pool only keeps weak
// references. An instance destroyed by someone else (or with its scene) is dropped from the
// pool when the pool next meets it. Once warmed up (Prewarm, or enough returns), Take and
// Return allocate nothing.
class ObjectPool {
public:
    // Fills the root of a code-made template: components, fields, children. The root is
    // inactive while this runs and is first activated by Take.
    using Builder = std::function<void(Node& root)>;

    // Instances of a loaded template file, parked under `holder`.
    ObjectPool(std::shared_ptr<const Template> source, Node& holder);
    // Instances made in code: a node of that name filled by `builder`, parked under `holder`.
    ObjectPool(std::string name, Builder builder, Node& holder);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Makes new parked instances until `count` wait in the pool.
    void Prewarm(std::size_t count);
    // An instance at the world position and rotation, under `parent` (nullptr: a root of the
    // holder's scene), active. Raises InvalidOperationError once the holder is destroyed.
    Node& Take(Vector3 position, Quaternion rotation, Node* parent = nullptr);
    // Deactivates an instance taken from this pool and parks it under the holder. Returning a
    // node that this pool did not make, or one that is parked already, raises ArgumentError.
    void Return(Node& instance);

    // Returns an instance to whichever living pool made it, as a game object that does not
    // know its pool (a visitor going home) needs. One parked already stays as it is. A node
    // that no living pool made is destroyed instead (at the end of the frame). True when the
    // node belongs to a pool.
    static bool Despawn(Node& instance);
    // Whether this pool made the node (and it is still that node).
    bool Owns(const Node& instance) const;

    // Instances parked and alive (the dead ones found on the way are dropped).
    std::size_t AvailableCount();
    // Instances made by this pool that are still alive, parked or taken.
    std::size_t InstanceCount();

private:
    struct Instance {
        WeakRef<Node> NodeRef;
        bool Parked = false;
    };

    Node& Holder() const;
    Node& Create();
    void DropDead();

    std::shared_ptr<const Template> _template;
    std::string _name;
    Builder _builder;
    WeakRef<Node> _holder;
    // Every instance made, by node; the parked ones also wait in _parked (last returned first).
    std::unordered_map<const Node*, Instance> _instances;
    std::vector<WeakRef<Node>> _parked;
};

} // namespace Engine
