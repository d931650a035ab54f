#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace Engine {

class Scene;

// A scene node: a transform in a hierarchy, an active flag and the components attached to it.
// A node owns its children and its components. Root nodes are owned by their scene.
class Node : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Scene* GetScene() const { return _scene; }

    // --- Activation ---------------------------------------------------------------------
    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and all its ancestors.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating wakes and enables the components of the subtree that became active,
    // parents before children; deactivating disables them, children first.
    void SetActive(bool active);

    // --- Hierarchy ----------------------------------------------------------------------
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children[index]; }
    // Creates a child node at the parent's origin (local identity transform).
    Node& CreateChild(std::string name);
    // Moves this node under another parent (nullptr: a root of its scene). With
    // worldPositionStays the world transform is kept, otherwise the local one.
    void SetParent(Node* parent, bool worldPositionStays = true);
    // The first direct child with that name, or nullptr.
    Node* FindChild(const std::string& name) const;
    // A descendant by a path of names separated by '/', relative to this node.
    Node* Find(const std::string& path) const;
    // The index among its siblings.
    std::size_t SiblingIndex() const;

    // --- Transform ----------------------------------------------------------------------
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // The world scale, ignoring the skew that rotated, unevenly scaled parents would add.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    // Local to world, and back, for points and directions.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // --- Components ---------------------------------------------------------------------
    // Adds a component. Awake and OnEnable run inside this call when the node is active in
    // the hierarchy.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), ComponentTypeOf<T>());
        return ref;
    }

    // The first component of type T (or derived from it) on this node, or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                result.push_back(t);
            }
        }
        return result;
    }

    // Depth first, this node first. Inactive nodes are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : _children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n != nullptr; n = n->_parent) {
            if (T* t = n->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    Node(std::string name, Scene& scene, Node* parent);

    void Attach(std::unique_ptr<Component> component, const ComponentTypeInfo& type);

    // Recomputes ActiveInHierarchy for the subtree, then delivers the callbacks of the change.
    void UpdateActiveState();
    void RecomputeActive();
    void DeliverActivation();
    void DeliverDeactivation();
    void SetSceneRecursive(Scene& scene);
    bool IsSelfOrAncestorOf(const Node& other) const;
    // Local to world for vectors: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const;
    // Takes this node out of its parent's children or its scene's roots.
    std::unique_ptr<Node> DetachFromOwner();

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : _children) {
            child->template CollectInChildren<T>(out, includeInactive);
        }
    }

    std::string _name;
    Scene* _scene = nullptr;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    // Set once its destruction has begun: the subtree counts as inactive from then on.
    bool _destroying = false;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

} // namespace Engine
