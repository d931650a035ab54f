/*
 * Keeps node trees for reuse: Take pops a parked instance or falls back to Create, Return
 * deactivates and parks one, and Prewarm parks new ones ahead of need. Two records must agree:
 * _instances holds a weak reference and a parked flag per node made, while _parked is the stack
 * that Take pops from. Constructors enter the pool's address in one shared list and the destructor
 * removes it, which is how the static Despawn finds a node's owner. Nothing here locks that list.
 */
#include "engine/pool/ObjectPool.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/Template.h"

namespace Engine {

namespace {

// Every living pool, for Despawn. Pools are few (one per template), so a scan is cheap.
std::vector<ObjectPool*>& LivePools() {
    static std::vector<ObjectPool*> pools;
    return pools;
}

} // namespace

ObjectPool::ObjectPool(std::shared_ptr<const Template> source, Node& holder)
    : _template(std::move(source)), _holder(&holder) {
    // Checked before the pool is listed: a constructor that throws runs no destructor, so an
    // address listed earlier would stay behind in LivePools.
    if (!_template) {
        throw ArgumentError("An object pool needs a template.");
    }
    LivePools().push_back(this);
}

ObjectPool::ObjectPool(std::string name, Builder builder, Node& holder)
    : _name(std::move(name)), _builder(std::move(builder)), _holder(&holder) {
    if (!_builder) {
        throw ArgumentError("An object pool needs a builder.");
    }
    LivePools().push_back(this);
}

// The instances stay where they are: they belong to their scene.
ObjectPool::~ObjectPool() { std::erase(LivePools(), this); }

bool ObjectPool::Owns(const Node& instance) const {
    // The map is keyed by address, and a new node can get the address of a dead one. The dead
    // node's weak reference is empty, so the comparison tells the two apart.
    const auto it = _instances.find(&instance);
    return it != _instances.end() && it->second.NodeRef.Get() == &instance;
}

bool ObjectPool::Despawn(Node& instance) {
    for (ObjectPool* pool : LivePools()) {
        // A pool whose holder has died is passed over, because Return would throw there; the node
        // is then destroyed below.
        if (pool->Owns(instance) && pool->_holder) {
            if (!pool->_instances.find(&instance)->second.Parked) {
                pool->Return(instance);
            }
            return true;
        }
    }
    Destroy(instance);
    return false;
}

void ObjectPool::Prewarm(std::size_t count) {
    // The count is a target, not an amount to add: with 3 parked, Prewarm(5) makes 2.
    while (AvailableCount() < count) {
        Node& created = Create();
        _instances[&created].Parked = true;
        _parked.emplace_back(&created);
    }
}

Node& ObjectPool::Take(Vector3 position, Quaternion rotation, Node* parent) {
    Node* instance = nullptr;
    while (instance == nullptr && !_parked.empty()) {
        Node* candidate = _parked.back().Get();
        _parked.pop_back();
        // An instance that died or awaits destruction while parked is popped and forgotten, and
        // the search goes on with the next one.
        if (candidate != nullptr && !candidate->IsDestroyRequested()) {
            instance = candidate;
        }
    }
    if (instance == nullptr) {
        instance = &Create();
    }
    _instances[instance].Parked = false;
    instance->SetParent(parent, false);
    instance->SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    return *instance;
}

void ObjectPool::Return(Node& instance) {
    const auto it = _instances.find(&instance);
    // An entry whose node has died belongs to an earlier node at the same address.
    if (it == _instances.end() || it->second.NodeRef.Get() != &instance) {
        throw ArgumentError("The node '" + instance.Name() + "' was not made by this pool.");
    }
    if (it->second.Parked) {
        throw ArgumentError("The node '" + instance.Name() + "' is in the pool already.");
    }
    // Fetched before anything changes, so that a dead holder throws while the instance is still
    // marked as taken.
    Node& holder = Holder();
    // Marked first: the callbacks of the deactivation may look at the pool.
    it->second.Parked = true;
    _parked.emplace_back(&instance);
    instance.SetActive(false);
    instance.SetParent(&holder, false);
}

std::size_t ObjectPool::AvailableCount() {
    std::erase_if(_parked, [](const WeakRef<Node>& node) { return !node || node->IsDestroyRequested(); });
    return _parked.size();
}

std::size_t ObjectPool::InstanceCount() {
    DropDead();
    return _instances.size();
}

Node& ObjectPool::Holder() const {
    Node* holder = _holder.Get();
    if (holder == nullptr) {
        throw InvalidOperationError("The object pool's holder node has been destroyed.");
    }
    return *holder;
}

Node& ObjectPool::Create() {
    Node& holder = Holder();
    DropDead();
    Node* created = nullptr;
    if (_template) {
        created = &_template->InstantiateInactive(*holder.GetScene(), &holder);
    } else {
        created = &holder.CreateChild(_name);
        created->SetActive(false);
        try {
            _builder(*created);
        } catch (...) {
            // The node is not recorded yet, so destroying it here leaves no half-built instance in
            // the pool.
            DestroyImmediate(*created);
            throw;
        }
    }
    _instances[created] = Instance{WeakRef<Node>(created), false};
    // Sets aside room for the tracked instances now, so that parking them later normally does not
    // have to grow the list.
    _parked.reserve(_instances.size());
    return *created;
}

void ObjectPool::DropDead() {
    std::erase_if(_instances, [](const auto& entry) { return !entry.second.NodeRef; });
}

} // namespace Engine
