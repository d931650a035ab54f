/*
 * Builds nodes from parsed scene and template documents, either a whole scene at once or one
 * template instance under an optional parent. ReadNode recurses over a description, entering
 * templates through EnterTemplate, and sends component values to the codec. References gather in
 * _pending, which the calls share, and ResolveAll stores them once the nodes they may name exist.
 * Top nodes stay inactive until then, and a failure clears _pending and destroys what was built
 * before the error goes on to the caller. A Context travels down the recursion by const reference,
 * and each template entered gets an extended copy.
 */
#include "engine/serialization/NodeReader.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/Template.h"

namespace Engine {

// Which file is being read, and where it sits: the instances around it (innermost first,
// as instance path and instancing file), the templates being instantiated (to catch a
// template that contains itself) and where the templates it names are kept.
struct NodeReader::Context {
    // File and Templates are borrowed: from the arguments and locals of ReadScene, or from the
    // Template being read. A Context must not outlive them.
    const std::string* File = nullptr;
    std::map<std::string, std::shared_ptr<const Template>>* Templates = nullptr;
    std::vector<std::pair<std::string, std::string>> Instances;
    std::vector<std::string> TemplateChain;

    // Instances is copied into the result, so a source stored with a pending reference keeps its
    // chain after this Context is gone.
    FieldSource At(const std::string& path, const std::string& component = {}, const std::string& field = {}) const {
        return FieldSource{SceneFileError::Location{*File, path, component, field}, Instances};
    }
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const { throw At(path).Error(problem); }
};

namespace {

// Relies on `fail` throwing: the first unknown key then ends the check. A `fail` that returned
// would be called again for later unknown keys, and reading would go on.
void CheckKeys(const DataValue& object, std::initializer_list<std::string_view> allowed,
               const std::function<void(const std::string&)>& fail) {
    for (const std::string& key : object.Keys()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            fail("unknown key \"" + key + "\"");
        }
    }
}

std::string Shown(const DataValue& value) { return FieldCodec::Shown(value); }

// Writes `out` only after all three items have passed, so [1, "a", 3] returns false and leaves it
// as it was.
bool ReadVector3(const DataValue& value, Vector3& out) {
    if (!value.IsArray() || value.Size() != 3) {
        return false;
    }
    float xyz[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].IsNumber()) {
            return false;
        }
        xyz[i] = static_cast<float>(value[i].AsReal());
    }
    out = Vector3(xyz[0], xyz[1], xyz[2]);
    return true;
}

// Gives the hint for an unknown field, such as: TimerTicker has "_interval", "_target".
std::string KnownFields(const ComponentTypeEntry& type) {
    if (type.Fields.empty()) {
        return type.Name + " has no designer-set fields";
    }
    std::string text = type.Name + " has ";
    for (std::size_t i = 0; i < type.Fields.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + type.Fields[i].Name + "\"";
    }
    return text;
}

// The first component on the node whose type has that name.
Component* FindComponent(Node& node, const std::string& typeName) {
    // With several components of one type on the node, the earliest wins; the later ones cannot be
    // reached through this lookup.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        if (node.ComponentAt(i).TypeInfo().Name == typeName) {
            return &node.ComponentAt(i);
        }
    }
    return nullptr;
}

// Takes back a build that failed: none of its nodes has been woken, so this only frees them.
void DestroyBuilt(const std::vector<WeakRef<Node>>& built) {
    // The references are weak, so a node that is already gone is skipped instead of being
    // destroyed twice.
    for (const WeakRef<Node>& node : built) {
        if (Node* alive = node.Get()) {
            DestroyImmediate(*alive);
        }
    }
}

} // namespace

NodeReader::NodeReader(const ComponentRegistry& registry) : _registry(registry), _codec(registry) {}

NodeReader::~NodeReader() = default;

DataValue NodeReader::ReadFile(const std::string& file) {
    // Opening at the end lets tellg give the size for the buffer, and binary mode keeps that size
    // equal to the bytes read.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        throw SceneFileError({file, {}, {}, {}}, "the file cannot be read");
    }
    std::string text(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0);
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw SceneFileError({file, {}, {}, {}}, "the file cannot be read");
    }
    // Parser errors are turned into SceneFileError so that they name the file like the other
    // failures here.
    try {
        return DataValue::Parse(text);
    } catch (const std::exception& e) {
        throw SceneFileError({file, {}, {}, {}}, std::string("bad JSON: ") + e.what());
    }
}

// Works in three steps: build every root inactive, resolve the references, then apply the active
// flags. An empty "nodes" list is valid and adds nothing.
void NodeReader::ReadScene(Scene& scene, const DataValue& document, const std::string& file) {
    // Shared by all nodes of this document, so a template that ten of them name directly is loaded
    // once. It also keeps those templates alive while they are read.
    std::map<std::string, std::shared_ptr<const Template>> templates;
    Context context{&file, &templates, {}, {}};
    if (!document.IsObject()) {
        context.Fail({}, "a scene file holds an object with \"nodes\", not " + Shown(document));
    }
    // "comment": what the scene shows, for whoever opens the file; the reader passes over it.
    CheckKeys(document, {"comment", "nodes"}, [&](const std::string& problem) { context.Fail({}, problem); });
    const DataValue* nodes = document.Find("nodes");
    if (nodes == nullptr || !nodes->IsArray()) {
        context.Fail({}, "\"nodes\" must be a list of nodes");
    }

    std::vector<WeakRef<Node>> built;
    // Runs parallel to `built`: each root that is read completely adds one flag, so the two have
    // equal length when the last loop runs.
    std::vector<bool> activeFlags;
    try {
        for (std::size_t i = 0; i < nodes->Size(); ++i) {
            // The name is checked before the node is created, so a bad name leaves no node behind
            // for this entry.
            const std::string name = NameOf((*nodes)[i], context, {}, i);
            Node& root = scene.CreateNode(name);
            root.SetActive(false);
            // Recorded before its contents are read, so that a failure halfway through this root
            // still destroys it.
            built.emplace_back(&root);
            std::optional<bool> active;
            ReadNode((*nodes)[i], root, name, context, &active);
            activeFlags.push_back(active.value_or(true));
        }
        // Waits for the last root, since a component under the first one may refer to a node under
        // any other.
        ResolveAll();
    } catch (...) {
        // The pending entries point at components of the nodes destroyed next, and left in place
        // they would be resolved by a later read.
        _pending.clear();
        DestroyBuilt(built);
        throw;
    }
    // Activation comes last so that no root is switched on before its references are set. A root
    // that has gone by its turn is skipped.
    for (std::size_t i = 0; i < built.size(); ++i) {
        if (Node* root = built[i].Get()) {
            root->SetActive(activeFlags[i]);
        }
    }
}

// Follows the same steps as ReadScene for a single root. The returned node is owned by the scene
// or the parent, not by the caller.
Node& NodeReader::Instantiate(const Template& source, Scene& scene, Node* parent,
                              const std::optional<std::pair<Vector3, Quaternion>>& placement, bool activate) {
    // The chain starts with the template's own name, so a template "A" with a child made from "A"
    // is refused at that child with "A -> A".
    Context context{&source.File(), &source.NestedCache(), {}, {source.Name()}};
    const std::string name = NameOf(source.Root(), context, {}, 0);
    Node& root = parent != nullptr ? parent->CreateChild(name) : scene.CreateNode(name);
    root.SetActive(false);
    const std::vector<WeakRef<Node>> built{WeakRef<Node>(&root)};
    std::optional<bool> active;
    try {
        ReadNode(source.Root(), root, name, context, &active);
        // Applied after the description, so it replaces the position and rotation written there,
        // while the scale from the file stays.
        if (placement) {
            root.SetPositionAndRotation(placement->first, placement->second);
        }
        ResolveAll();
    } catch (...) {
        _pending.clear();
        DestroyBuilt(built);
        throw;
    }
    // Without `activate` the root stays inactive even if its file says "active": true, and that
    // flag is not reported to the caller.
    if (activate) {
        root.SetActive(active.value_or(true));
    }
    return root;
}

// Finds the name before the node exists. A node without one takes the name of its template's root,
// through as many nested templates as needed. Until a name is known, messages show the position
// instead: the third child of "World" is "World/[2]".
std::string NodeReader::NameOf(const DataValue& description, const Context& context, const std::string& parentPath,
                               std::size_t index) {
    const std::string unnamed = (parentPath.empty() ? "" : parentPath + "/") + "[" + std::to_string(index) + "]";
    if (!description.IsObject()) {
        context.Fail(unnamed, "a node is an object, not " + Shown(description));
    }
    if (const DataValue* name = description.Find("name")) {
        if (!name->IsString() || name->AsString().empty()) {
            context.Fail(unnamed, "\"name\": expected a name, got " + Shown(*name));
        }
        // Paths use '/' to separate names, so a name containing it could not be told from two
        // steps.
        if (name->AsString().find('/') != std::string::npos) {
            context.Fail(unnamed, "\"name\": a node name cannot contain '/', got " + Shown(*name));
        }
        return name->AsString();
    }
    if (const DataValue* templateName = description.Find("template")) {
        // This recursion ends because EnterTemplate refuses a template that is already in the
        // chain.
        const auto [used, inner] = EnterTemplate(*templateName, context, unnamed);
        return NameOf(used->Root(), inner, {}, 0);
    }
    context.Fail(unnamed, "a node needs a \"name\"");
}

// Applies a description to a node that already exists. The order matters: template, own values,
// children, then overrides, each able to build on the earlier ones. `topActive` is set for the top
// node only and receives its flag instead of the node, which must stay inactive until references
// are resolved.
void NodeReader::ReadNode(const DataValue& description, Node& node, const std::string& path, const Context& context,
                          std::optional<bool>* topActive) {
    CheckKeys(description, {"name", "template", "active", "transform", "components", "children", "overrides"},
              [&](const std::string& problem) { context.Fail(path, problem); });

    const DataValue* templateName = description.Find("template");
    // The template's root becomes this very node, not a child of it. The path restarts at the
    // template root's name, because messages from in there refer to the template's file; the
    // instances in `inner` tell the way back out.
    if (templateName != nullptr) {
        const auto [used, inner] = EnterTemplate(*templateName, context, path);
        // The template's own description first; what this node says comes on top of it.
        ReadNode(used->Root(), node, NameOf(used->Root(), inner, {}, 0), inner, topActive);
    }

    // Runs after the template's turn, so the outer flag wins: false in the template and true here
    // gives true. With no flag at either level the value stays unset, and callers take it as true.
    if (const DataValue* active = description.Find("active")) {
        if (!active->IsBool()) {
            context.Fail(path, "\"active\": expected true or false, got " + Shown(*active));
        }
        if (topActive != nullptr) {
            *topActive = active->AsBool();
        } else {
            node.SetActive(active->AsBool());
        }
    }
    if (const DataValue* transform = description.Find("transform")) {
        ReadTransform(*transform, node, path, context);
    }
    // These are added to the components the template created. Changing an existing one takes
    // "overrides".
    if (const DataValue* components = description.Find("components")) {
        ReadComponents(*components, node, path, context);
    }
    if (const DataValue* children = description.Find("children")) {
        if (!children->IsArray()) {
            context.Fail(path, "\"children\": expected a list of nodes, got " + Shown(*children));
        }
        for (std::size_t i = 0; i < children->Size(); ++i) {
            const std::string name = NameOf((*children)[i], context, path, i);
            Node& child = node.CreateChild(name);
            ReadNode((*children)[i], child, path + "/" + name, context, nullptr);
        }
    }
    // Comes after the children, so the paths can reach nodes from the template as well as those
    // listed in this description.
    if (const DataValue* overrides = description.Find("overrides")) {
        if (templateName == nullptr) {
            context.Fail(path, "\"overrides\" belong to a node made from a template");
        }
        ReadOverrides(*overrides, node, path, context);
    }
}

void NodeReader::ReadTransform(const DataValue& transform, Node& node, const std::string& path,
                               const Context& context) {
    if (!transform.IsObject()) {
        context.Fail(path, "\"transform\": expected an object, got " + Shown(transform));
    }
    CheckKeys(transform, {"position", "rotation", "scale"},
              [&](const std::string& problem) { context.Fail(path, "\"transform\": " + problem); });
    // Shared by the three reads below: each successful read overwrites it, so it must be used
    // before the next one.
    Vector3 value;
    // Returns nullptr for an absent key, and the node then keeps what it has. An instance that
    // gives only "position" keeps the template's rotation and scale.
    const auto read = [&](const char* key, const char* expected) -> const DataValue* {
        const DataValue* part = transform.Find(key);
        if (part != nullptr && !ReadVector3(*part, value)) {
            context.Fail(path,
                         std::string("\"transform\": \"") + key + "\": expected " + expected + ", got " + Shown(*part));
        }
        return part;
    };
    if (read("position", "[x, y, z]") != nullptr) {
        node.SetLocalPosition(value);
    }
    if (read("rotation", "Euler angles [x, y, z] in degrees") != nullptr) {
        node.SetLocalEulerAngles(value);
    }
    if (read("scale", "[x, y, z]") != nullptr) {
        node.SetLocalScale(value);
    }
}

void NodeReader::ReadComponents(const DataValue& components, Node& node, const std::string& path,
                                const Context& context) {
    if (!components.IsArray()) {
        context.Fail(path, "\"components\": expected a list, got " + Shown(components));
    }
    for (const DataValue& description : components.Items()) {
        if (!description.IsObject()) {
            context.Fail(path, "\"components\": a component is an object, not " + Shown(description));
        }
        const DataValue* typeName = description.Find("type");
        if (typeName == nullptr || !typeName->IsString()) {
            context.Fail(path, "a component needs a \"type\"");
        }
        const std::string& name = typeName->AsString();
        const ComponentTypeEntry* type = _registry.Find(name);
        if (type == nullptr) {
            context.Fail(path, "unknown component type \"" + name + "\"");
        }
        FieldSource source = context.At(path, name);
        CheckKeys(description, {"type", "enabled", "fields"},
                  [&](const std::string& problem) { throw source.Error(problem); });
        // Checked before the component is created, though it can only be applied afterwards.
        const DataValue* enabled = description.Find("enabled");
        if (enabled != nullptr && !enabled->IsBool()) {
            throw source.Error("\"enabled\": expected true or false, got " + Shown(*enabled));
        }
        Component* component = nullptr;
        try {
            // A SceneFileError already carries its place and passes unchanged; other exceptions
            // get the node path and component type added here.
            component = &type->Create(node);
        } catch (const SceneFileError&) {
            throw;
        } catch (const std::exception& e) {
            throw source.Error(std::string("cannot be created: ") + e.what());
        }
        if (enabled != nullptr) {
            component->SetEnabled(enabled->AsBool());
        }
        if (const DataValue* fields = description.Find("fields")) {
            ReadFields(*fields, *component, *type, source, false);
        }
    }
}

// `source` names the component, and `replacesEarlier` is true for overrides, whose fields may have
// been read before from the template.
void NodeReader::ReadFields(const DataValue& fields, Component& component, const ComponentTypeEntry& type,
                            const FieldSource& source, bool replacesEarlier) {
    if (!fields.IsObject()) {
        throw source.Error("\"fields\": expected an object, got " + Shown(fields));
    }
    for (std::size_t i = 0; i < fields.Size(); ++i) {
        // Keys and values are matched by position: Keys()[i] is the name of fields[i].
        const std::string& name = fields.Keys()[i];
        const FieldInfo* field = type.FindField(name);
        if (field == nullptr) {
            FieldSource at = source;
            at.Where.Field = name;
            throw at.Error("unknown field (" + KnownFields(type) + ")");
        }
        // Without this, an override of null would be filled again by the template's reference, and
        // a list cut from three items to one would still have a reference waiting for index 2.
        if (replacesEarlier) {
            // An override replaces what the template wrote, references still waiting included.
            std::erase_if(_pending,
                          [&](const PendingReference& p) { return p.Owner == &component && p.Field == field; });
        }
        _codec.Read(component, *field, fields[i], source, &_pending);
    }
}

// The form is node path, then component type, then fields: {"Door/Handle": {"TimerTicker":
// {"_interval": 2}}}. It changes existing components and creates neither nodes nor components.
void NodeReader::ReadOverrides(const DataValue& overrides, Node& node, const std::string& path,
                               const Context& context) {
    if (!overrides.IsObject()) {
        context.Fail(path, "\"overrides\": expected an object of node paths, got " + Shown(overrides));
    }
    for (std::size_t i = 0; i < overrides.Size(); ++i) {
        std::string childPath = overrides.Keys()[i];
        // "./Door" and "Door" mean the same node, while "", "." and "./" all mean the instance's
        // own node.
        if (childPath.starts_with("./")) {
            childPath.erase(0, 2);
        }
        const bool self = childPath.empty() || childPath == ".";
        Node* target = self ? &node : FieldCodec::FindNode(node, "./" + childPath);
        const std::string targetPath = self ? path : path + "/" + childPath;
        if (target == nullptr) {
            context.Fail(path, "\"overrides\": the instance has no node \"" + childPath + "\"");
        }
        const DataValue& byComponent = overrides[i];
        if (!byComponent.IsObject()) {
            context.Fail(targetPath, "\"overrides\": expected an object of component types, got " + Shown(byComponent));
        }
        for (std::size_t j = 0; j < byComponent.Size(); ++j) {
            const std::string& typeName = byComponent.Keys()[j];
            const ComponentTypeEntry* type = _registry.Find(typeName);
            if (type == nullptr) {
                context.Fail(targetPath, "\"overrides\": unknown component type \"" + typeName + "\"");
            }
            Component* component = FindComponent(*target, typeName);
            if (component == nullptr) {
                context.Fail(targetPath, "\"overrides\": the node has no component " + typeName);
            }
            ReadFields(byComponent[j], *component, *type, context.At(targetPath, typeName), true);
        }
    }
}

// Gives the named template and the context for reading inside it. The pointer is owned by the
// cache in `context`, so it is valid only while that cache lives.
std::pair<const Template*, NodeReader::Context>
NodeReader::EnterTemplate(const DataValue& templateName, const Context& context, const std::string& path) {
    if (!templateName.IsString()) {
        context.Fail(path, "\"template\": expected a template name, got " + Shown(templateName));
    }
    const std::string& name = templateName.AsString();
    // The message starts at the repeated name: with the chain A, B, C, naming B again gives "B ->
    // C -> B". The test comes before loading, so a cycle never reaches the cache.
    const auto cycle = std::find(context.TemplateChain.begin(), context.TemplateChain.end(), name);
    if (cycle != context.TemplateChain.end()) {
        std::string chain;
        for (auto it = cycle; it != context.TemplateChain.end(); ++it) {
            chain += *it + " -> ";
        }
        context.Fail(path, "the template \"" + name + "\" contains itself: " + chain + name);
    }

    // This is the scene's map at the outermost level and the enclosing template's own cache
    // further in. A failed load throws before the insertion, so it leaves no entry.
    auto& cache = *context.Templates;
    auto found = cache.find(name);
    if (found == cache.end()) {
        const std::string file = Template::FileOf(name);
        if (!std::filesystem::is_regular_file(file)) {
            context.Fail(path, "the template \"" + name + "\" does not exist (no file " + file + ")");
        }
        std::shared_ptr<const Template> loaded;
        try {
            // An error inside the template's file is passed on with this instance and the ones
            // around it added, so the message leads from the template back to the outermost file.
            loaded = Template::Load(name);
        } catch (const SceneFileError& e) {
            throw context.At(path).Wrap(e.InInstance(path, *context.File));
        }
        found = cache.emplace(name, std::move(loaded)).first;
    }
    const Template* used = found->second.get();
    Context inner{&used->File(), &used->NestedCache(), context.Instances, context.TemplateChain};
    // Goes to the front because the list runs from the innermost instance outwards, whereas the
    // template chain grows at the end.
    inner.Instances.insert(inner.Instances.begin(), {path, *context.File});
    inner.TemplateChain.push_back(name);
    return {used, std::move(inner)};
}

// If one reference fails to resolve, the list is left uncleared, and the catch blocks of ReadScene
// and Instantiate empty it.
void NodeReader::ResolveAll() {
    for (const PendingReference& reference : _pending) {
        _codec.Resolve(reference);
    }
    _pending.clear();
}

} // namespace Engine
