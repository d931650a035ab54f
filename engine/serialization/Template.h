#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/DataValue.h"

namespace Engine {

class Node;
class Scene;

// A template: a node tree described in data/Templates/<Name>.json, in the node
// format of scene files, instantiated as often as needed. Instances are built the way scenes
// are (see SceneFiles.h): inactive, fields set, references resolved within the instance or
// from the scene's roots, then activated, so every Awake sees a finished instance.
//
// The templates that it uses itself are read from disk on its first instantiation and kept.
class Template {
public:
    // Reads "<data folder>/Templates/<name>.json". Throws SceneFileError when the file cannot
    // be read, is not JSON or does not hold a node.
    static std::shared_ptr<const Template> Load(const std::string& name);
    // The file a template name stands for.
    static std::string FileOf(const std::string& name);

    Template(std::string name, std::string file, DataValue root);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    const DataValue& Root() const { return _root; }

    // An instance under `parent` with the local transform the file gives.
    Node& Instantiate(Node& parent) const;
    // An instance at a world position and rotation, under `parent` or as a root of `scene`.
    Node& Instantiate(Scene& scene, Node* parent, Vector3 position, Quaternion rotation) const;
    // A finished instance left inactive (its own active flag off), for pools: activating it
    // wakes its components.
    Node& InstantiateInactive(Scene& scene, Node* parent) const;

private:
    friend class NodeReader;

    // The templates named inside this one, filled by the first instantiation.
    std::map<std::string, std::shared_ptr<const Template>>& NestedCache() const { return _nested; }

    std::string _name;
    std::string _file;
    DataValue _root;
    mutable std::map<std::string, std::shared_ptr<const Template>> _nested;
};

} // namespace Engine
