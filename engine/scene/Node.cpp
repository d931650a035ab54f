/*
 * Keeps a tree of nodes whose active state and world transform both follow from the chain of
 * parents. The active state is cached: a change first recomputes the flag over the subtree and
 * only then delivers callbacks, so these see the final state. World transforms are computed on
 * demand by walking up to the root. The owning pointer of a node sits in its parent's child list
 * or in its scene's root list, and reparenting moves it from one to the other.
 */
#include "engine/scene/Node.h"

#include <string_view>

#include "engine/core/Errors.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/RobustIteration.h"

namespace Engine {

namespace {

// Component-wise division that leaves 0 where the divisor is 0 (a flattened axis).
Vector3 DivideSafe(Vector3 v, Vector3 by) {
    return {by.x != 0.0f ? v.x / by.x : 0.0f, by.y != 0.0f ? v.y / by.y : 0.0f, by.z != 0.0f ? v.z / by.z : 0.0f};
}

Node* FindDirectChild(const std::vector<std::unique_ptr<Node>>& children, std::string_view name) {
    for (const auto& child : children) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

} // namespace

// Starts with its own flag set, so its state in the hierarchy is simply its parent's, and a root
// starts active. Nothing is linked here: the creator has to store the node in the list that owns
// it.
Node::Node(std::string name, Scene& scene, Node* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent),
      _activeInHierarchy(parent == nullptr || parent->_activeInHierarchy) {}

Node::~Node() {
    // Children before the node's own components, and each list from its end, so nothing
    // outlives what it was built on.
    while (!_children.empty()) {
        // Taken out of the list before it dies at the end of this turn, so code run by its
        // destructor never finds a half-destroyed entry among the children.
        std::unique_ptr<Node> child = std::move(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
    }
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    UpdateActiveState();
}

// Callbacks follow only a real change. Switching a node on under an inactive parent recomputes the
// subtree but delivers nothing.
void Node::UpdateActiveState() {
    const bool was = _activeInHierarchy;
    RecomputeActive();
    if (_activeInHierarchy == was) {
        return;
    }
    if (_activeInHierarchy) {
        DeliverActivation();
    } else {
        DeliverDeactivation();
    }
}

void Node::RecomputeActive() {
    // Reads the parent's cached flag, so the recursion has to go top down: a node is settled
    // before its children look at it. A node being destroyed counts as inactive, and so does its
    // whole subtree.
    _activeInHierarchy = _activeSelf && !_destroying && (_parent == nullptr || _parent->_activeInHierarchy);
    for (const auto& child : _children) {
        child->RecomputeActive();
    }
}

void Node::DeliverActivation() {
    // Parents before children. Callbacks may add or destroy components and children; a
    // second Refresh of a component delivers nothing.
    Detail::ForEachRobustly(_components, [](Component& component) { component.Refresh(true); });
    Detail::ForEachRobustly(_children, [](Node& child) {
        // A child that is switched off itself stays inactive when its parent wakes, and its
        // subtree with it.
        if (child._activeInHierarchy) {
            child.DeliverActivation();
        }
    });
}

void Node::DeliverDeactivation() {
    // Children first; leaving the active hierarchy also ends the routines of every component,
    // enabled or not.
    Detail::ForEachRobustly(_children, [](Node& child) { child.DeliverDeactivation(); });
    Detail::ForEachRobustly(_components, [this](Component& component) {
        component.Refresh(false);
        // The flag is read again after Refresh: if a callback has reactivated the node meanwhile,
        // its routines are kept.
        if (!_activeInHierarchy && !component._routines.empty()) {
            _scene->GetRuntime().StopRoutines(component);
        }
    });
}

void Node::Attach(std::unique_ptr<Component> component, const ComponentTypeInfo& type) {
    Component& added = *component;
    added._node = this;
    added._typeInfo = &type;
    // A component added to a node that is already due for destruction shares its fate, so it is
    // marked like the others.
    if (IsDestroyRequested()) {
        added.MarkDestroyRequested();
    }
    // Stored before Refresh, so that a callback run from it already finds the component on its
    // node. The reference stays valid when the vector grows, since only the owning pointers move.
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        added.Refresh(true);
    }
}

Node& Node::CreateChild(std::string name) {
    // The constructor is private, so make_unique cannot call it.
    auto child = std::unique_ptr<Node>(new Node(std::move(name), *_scene, this));
    Node& ref = *child;
    if (IsDestroyRequested()) {
        ref.MarkDestroyRequested();
    }
    _children.push_back(std::move(child));
    return ref;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // The walk starts at the new parent itself, so this also refuses parent == this. Without it
    // the subtree would end up owning itself, cut off from its scene.
    if (parent != nullptr && IsSelfOrAncestorOf(*parent)) {
        throw ArgumentError("Node '" + _name + "' cannot become a child of itself or of one of its descendants.");
    }
    // Read before _parent changes; afterwards the same calls would go through the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Holds the node alive while no list owns it.
    std::unique_ptr<Node> self = DetachFromOwner();
    _parent = parent;
    if (parent != nullptr) {
        if (parent->_scene != _scene) {
            SetSceneRecursive(*parent->_scene);
        }
        parent->_children.push_back(std::move(self));
        if (parent->IsDestroyRequested() && !IsDestroyRequested()) {
            // Goes through the runtime because the whole subtree has to be marked, not just this
            // node.
            _scene->GetRuntime().MarkDestroyRequested(*this);
        }
    } else {
        _scene->_roots.push_back(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent of world scale 2, a world scale of 3 becomes a local 1.5. An axis the
        // parent flattens to 0 gets a local scale of 0.
        _localScale = parent != nullptr ? DivideSafe(scale, parent->LossyScale()) : scale;
    }
    // Comes last, so the callbacks of a changed active state see the new parent and the final
    // transform.
    UpdateActiveState();
}

// Leaves _parent as it was; SetParent replaces it afterwards.
std::unique_ptr<Node> Node::DetachFromOwner() {
    if (_parent == nullptr) {
        return _scene->Release(*this);
    }
    auto& siblings = _parent->_children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            // Moved out first, as erasing the entry while it still owned the node would destroy
            // it. The erase keeps the order of the other siblings.
            std::unique_ptr<Node> self = std::move(*it);
            siblings.erase(it);
            return self;
        }
    }
    return nullptr;
}

void Node::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

bool Node::IsSelfOrAncestorOf(const Node& other) const {
    for (const Node* n = &other; n != nullptr; n = n->_parent) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

Node* Node::FindChild(const std::string& name) const { return FindDirectChild(_children, name); }

// Empty parts are skipped, so "/A//B/" finds the same node as "A/B", and an empty path gives
// nullptr rather than this node.
Node* Node::Find(const std::string& path) const {
    const Node* current = this;
    Node* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string_view part = std::string_view(path).substr(start, end - start);
        start = end + 1;
        if (part.empty()) {
            continue;
        }
        // Takes the first child of that name and never backtracks: with two children "A", a "B"
        // under the second is not found by "A/B".
        found = FindDirectChild(current->_children, part);
        if (found == nullptr) {
            return nullptr;
        }
        current = found;
    }
    return found;
}

std::size_t Node::SiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetLocalPosition(Vector3 position) { _localPosition = position; }

void Node::SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }

void Node::SetLocalScale(Vector3 scale) { _localScale = scale; }

Vector3 Node::Position() const { return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Node::SetPosition(Vector3 position) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

Quaternion Node::Rotation() const { return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation; }

void Node::SetRotation(Quaternion rotation) {
    // The world rotation is parent * local, so the local one is the parent's inverse times the
    // world one. Normalizing keeps rounding errors from building up over repeated calls.
    _localRotation = _parent != nullptr ? (_parent->Rotation().Inverse() * rotation).Normalized() : rotation;
}

Vector3 Node::LossyScale() const {
    // The diagonal of the world matrix seen from the world rotation: exact without skew.
    const Quaternion rotation = Rotation();
    // Each term measures a transformed local axis along its rotated unit axis. A root with scale
    // {2, 1, 1} gives x = 2 whatever its rotation, and a scale of -2 keeps its sign, which a plain
    // length would lose.
    return {Vector3::Dot(rotation * Vector3::Right(), TransformVector(Vector3::Right())),
            Vector3::Dot(rotation * Vector3::Up(), TransformVector(Vector3::Up())),
            Vector3::Dot(rotation * Vector3::Forward(), TransformVector(Vector3::Forward()))};
}

void Node::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Node::TransformPoint(Vector3 local) const {
    // Scales, then rotates, then translates; InverseTransformPoint has to undo the same steps
    // backwards.
    const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
    return _parent != nullptr ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    // The outermost ancestor is undone first, then this node. With position 1, scale 2 and no
    // rotation, a local 3 goes out as 1 + 2 * 3 = 7 and comes back as (7 - 1) / 2 = 3.
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    return DivideSafe(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

Vector3 Node::TransformVector(Vector3 local) const {
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, local);
    return _parent != nullptr ? _parent->TransformVector(inParent) : inParent;
}

} // namespace Engine
