/*
 * Loads a template's description once and builds instances from it on demand. Each instantiation
 * uses a fresh NodeReader over the shared component registry, so pending references are not
 * carried from one instance to the next, while the parsed root stays in the template for reuse.
 */
#include "engine/serialization/Template.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/NodeReader.h"
#include "engine/serialization/SceneFileError.h"

namespace Engine {

std::shared_ptr<const Template> Template::Load(const std::string& name) {
    std::string file = FileOf(name);
    DataValue root = NodeReader::ReadFile(file);
    // Only the outermost value is checked here; the node's own keys are read at instantiation.
    if (!root.IsObject()) {
        throw SceneFileError({file, {}, {}, {}}, "a template file holds one node, an object");
    }
    return std::make_shared<const Template>(name, std::move(file), std::move(root));
}

std::string Template::FileOf(const std::string& name) { return Resources::Root() + "/Templates/" + name + ".json"; }

Template::Template(std::string name, std::string file, DataValue root)
    : _name(std::move(name)), _file(std::move(file)), _root(std::move(root)) {}

Node& Template::Instantiate(Node& parent) const {
    NodeReader reader(ComponentRegistry::Shared());
    // Without a placement the instance keeps the transform from its description.
    return reader.Instantiate(*this, *parent.GetScene(), &parent, std::nullopt, true);
}

Node& Template::Instantiate(Scene& scene, Node* parent, Vector3 position, Quaternion rotation) const {
    NodeReader reader(ComponentRegistry::Shared());
    // A given parent decides the scene, and `scene` counts only when parent is null, so an
    // instance cannot be sent to a different scene from its parent's.
    return reader.Instantiate(*this, parent != nullptr ? *parent->GetScene() : scene, parent,
                              std::make_pair(position, rotation), true);
}

Node& Template::InstantiateInactive(Scene& scene, Node* parent) const {
    NodeReader reader(ComponentRegistry::Shared());
    return reader.Instantiate(*this, parent != nullptr ? *parent->GetScene() : scene, parent, std::nullopt, false);
}

} // namespace Engine
