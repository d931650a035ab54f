/*
 * Converts between component fields and the DataValue tree that files are made of. Read and
 * ReadRecord walk lists and records down to ReadItem, which checks one value and stores it through
 * an untyped slot; Write, WriteRecord and WriteItem take the same path back. References are the
 * exception: ReadItem only notes the path and the place of the slot, and Resolve fills the slot
 * either at once or later, when the caller works through its pending list. Errors carry a
 * FieldSource, whose field name grows with each record entered.
 */
#include "engine/serialization/FieldCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Engine {

namespace {

// Marks a value that is not a list item. It is a separate value because 0 is a valid index.
constexpr std::size_t NoIndex = PendingReference::NoIndex;

// The value's name in messages: "_ints[1]", or inside a record, after the record's name that
// the source holds as a prefix, "_windows[1].OpenButton".
std::string ItemName(const FieldSource& source, const FieldInfo& field, std::size_t index) {
    std::string name = source.Where.Field + field.Name;
    return index == NoIndex ? name : name + "[" + std::to_string(index) + "]";
}

[[noreturn]] void Fail(const FieldSource& source, const FieldInfo& field, std::size_t index,
                       const std::string& expected, const DataValue& got) {
    // Works on a copy, since the caller's source holds only the prefix and goes on to serve the
    // other members of the same record.
    FieldSource at = source;
    at.Where.Field = ItemName(source, field, index);
    throw at.Error("expected " + expected + ", got " + FieldCodec::Shown(got));
}

// The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
double ShortestDouble(float value) {
    // Infinity and NaN have no decimal digits to shorten, so they are only widened.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char buffer[32];
    // Called without a format, to_chars gives the fewest digits that restore the same float.
    // Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives
    // 0.1. The text is not terminated by to_chars, hence the zero written before strtod.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

bool ReadFloat(const DataValue& value, float& out) {
    if (!value.IsNumber()) {
        return false;
    }
    const double real = value.AsReal();
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined. A value such as 1e39 is refused and out stays as it was.
    if (std::abs(real) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(real);
    return true;
}

// On failure the first elements of out may already be written: [1, "x", 3] sets out[0] and then
// returns false. Callers therefore read into a local array and build the vector or colour only
// after success.
bool ReadFloats(const DataValue& value, float* out, std::size_t count) {
    if (!value.IsArray() || value.Size() != count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadFloat(value[i], out[i])) {
            return false;
        }
    }
    return true;
}

// Whole numbers are written without a fraction: [1, 2, 3] rather than [1.0, 2.0, 3.0].
DataValue Number(double value) {
    constexpr double LargestExactInteger = 9007199254740992.0; // 2^53
    // Below 2^53 a double holds every integer exactly, so the cast to a 64-bit integer loses
    // nothing. 3.0 becomes 3 and 0.25 stays a real; a negative zero comes out as plain 0.
    if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < LargestExactInteger) {
        return DataValue(static_cast<std::int64_t>(value));
    }
    return DataValue(value);
}

DataValue Floats(std::initializer_list<float> values) {
    DataValue array = DataValue::Array();
    for (const float v : values) {
        array.Append(Number(ShortestDouble(v)));
    }
    return array;
}

// Euler angles come back from the rotation with float noise (89.99999); a ten-thousandth of
// a degree is finer than any designer sets.
DataValue Angles(Vector3 degrees) {
    DataValue array = DataValue::Array();
    for (const float v : {degrees.x, degrees.y, degrees.z}) {
        // 89.99999 is scaled to 899999.9, rounded to 900000 and written as 90. A tiny negative
        // angle such as -0.00001 rounds to negative zero, which the comparison on the next line
        // turns into 0.
        const double rounded = std::round(static_cast<double>(v) * 1e4) / 1e4;
        array.Append(Number(rounded == 0.0 ? 0.0 : rounded));
    }
    return array;
}

std::string MemberNames(const RecordType& record) {
    if (record.Members.empty()) {
        return "no members";
    }
    std::string text;
    for (std::size_t i = 0; i < record.Members.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + record.Members[i].Info.Name + "\"";
    }
    return text;
}

std::string EnumChoices(const FieldType& type) {
    std::string text = "one of ";
    for (std::size_t i = 0; i < type.EnumValues.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + type.EnumValues[i].first + "\"";
    }
    return text;
}

} // namespace

std::string FieldCodec::Shown(const DataValue& value) {
    // Long values are cut: the point is to recognise them.
    constexpr std::size_t MaxShownLength = 60;
    std::string text = value.ToJson();
    if (text.size() > MaxShownLength) {
        text.resize(MaxShownLength);
        text += "...";
    }
    return text;
}

SceneFileError FieldSource::Error(std::string problem) const { return Wrap(SceneFileError(Where, std::move(problem))); }

SceneFileError FieldSource::Wrap(const SceneFileError& error) const {
    SceneFileError wrapped = error;
    // Each step wraps the result of the one before, so the order of Instances decides the order in
    // which they are applied to the error.
    for (const auto& [instancePath, file] : Instances) {
        wrapped = wrapped.InInstance(instancePath, file);
    }
    return wrapped;
}

// A plain field is one item without an index; a list field is one item per array element. A null
// pending list makes references resolve immediately, otherwise they are appended to it.
void FieldCodec::Read(Component& component, const FieldInfo& field, const DataValue& value, const FieldSource& source,
                      std::vector<PendingReference>* pending) const {
    void* slot = field.Address(component);
    if (!field.IsList) {
        ReadItem(component, field, slot, NoIndex, value, source, pending);
        return;
    }
    if (!value.IsArray()) {
        Fail(source, field, NoIndex, "a list", value);
    }
    // The list takes its new length before any item is read. If [1, "x", 3] is read into an
    // integer list, the second item throws and leaves a list of three whose first item is 1. A
    // value that is no array is refused above, with the list untouched.
    field.ListResize(slot, value.Size());
    for (std::size_t i = 0; i < value.Size(); ++i) {
        ReadItem(component, field, field.ListAt(slot, i), i, value[i], source, pending);
    }
}

// The slot must point to an object of the type that field.Type.Kind stands for, since the casts
// below are not checked. The index serves messages and references. A non-null place means the
// value lies inside a record and tells how to get there from the component's own field.
void FieldCodec::ReadItem(Component& component, const FieldInfo& field, void* slot, std::size_t index,
                          const DataValue& value, const FieldSource& source, std::vector<PendingReference>* pending,
                          const RecordPlace* place) const {
    const FieldType& type = field.Type;
    switch (type.Kind) {
    case FieldKind::Int: {
        if (!value.IsInteger()) {
            // 3.0 is an integer written as a real; 2.5 is not.
            const bool integral = value.IsNumber() && std::isfinite(value.AsReal()) &&
                                  std::trunc(value.AsReal()) == value.AsReal() && std::abs(value.AsReal()) < 1e15;
            if (!integral) {
                Fail(source, field, index, "an integer", value);
            }
        }
        // The bound of 1e15 above keeps this cast well within 64 bits. The range test that follows
        // narrows further: 3.0 is stored as 3, while 3e9 counts as an integer but is refused
        // because it does not fit an int.
        const std::int64_t number = value.IsInteger() ? value.AsInteger() : static_cast<std::int64_t>(value.AsReal());
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail(source, field, index, "an integer from -2147483648 to 2147483647", value);
        }
        *static_cast<int*>(slot) = static_cast<int>(number);
        return;
    }
    case FieldKind::Float:
        // Reading straight into the slot is fine here, because ReadFloat writes only when it
        // succeeds.
        if (!ReadFloat(value, *static_cast<float*>(slot))) {
            Fail(source, field, index, "a number", value);
        }
        return;
    case FieldKind::Double:
        if (!value.IsNumber()) {
            Fail(source, field, index, "a number", value);
        }
        *static_cast<double*>(slot) = value.AsReal();
        return;
    case FieldKind::Bool:
        if (!value.IsBool()) {
            Fail(source, field, index, "true or false", value);
        }
        *static_cast<bool*>(slot) = value.AsBool();
        return;
    case FieldKind::String:
        if (!value.IsString()) {
            Fail(source, field, index, "a string", value);
        }
        *static_cast<std::string*>(slot) = value.AsString();
        return;
    case FieldKind::Vector2: {
        float xy[2];
        if (!ReadFloats(value, xy, 2)) {
            Fail(source, field, index, "[x, y]", value);
        }
        *static_cast<Vector2*>(slot) = Vector2(xy[0], xy[1]);
        return;
    }
    case FieldKind::Vector3: {
        float xyz[3];
        if (!ReadFloats(value, xyz, 3)) {
            Fail(source, field, index, "[x, y, z]", value);
        }
        *static_cast<Vector3*>(slot) = Vector3(xyz[0], xyz[1], xyz[2]);
        return;
    }
    case FieldKind::Quaternion: {
        float xyz[3];
        if (!ReadFloats(value, xyz, 3)) {
            Fail(source, field, index, "Euler angles [x, y, z] in degrees", value);
        }
        *static_cast<Quaternion*>(slot) = Quaternion::Euler(xyz[0], xyz[1], xyz[2]);
        return;
    }
    case FieldKind::Enum:
        if (value.IsString()) {
            for (const auto& [name, number] : type.EnumValues) {
                if (name == value.AsString()) {
                    type.WriteEnum(slot, number);
                    return;
                }
            }
        }
        // Reached for a value that is no string as well as for a name not in the table; names must
        // match exactly, including case. Fail never returns, so control does not run on into the
        // colour case.
        Fail(source, field, index, EnumChoices(type), value);
    case FieldKind::Color: {
        // Numbers rather than "#RRGGBBAA": colours set in code (0.55) read back unchanged, and
        // a value in 0..255 by mistake is refused instead of turning white.
        float rgba[4];
        if (!ReadFloats(value, rgba, 4) ||
            !std::all_of(rgba, rgba + 4, [](float channel) { return channel >= 0.0f && channel <= 1.0f; })) {
            Fail(source, field, index, "a colour [r, g, b, a] with channels from 0 to 1", value);
        }
        *static_cast<Color*>(slot) = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
        return;
    }
    case FieldKind::Record: {
        if (!value.IsObject()) {
            Fail(source, field, index, "an object with " + MemberNames(*type.Record), value);
        }
        // The outermost record starts a new place from the component's field and list index. A
        // record within a record carries on with the place it was given, whose route already leads
        // to it.
        RecordPlace inner = place != nullptr ? *place : RecordPlace{&field, index, {}};
        FieldSource members = source;
        // The trailing dot makes this a prefix: for item 1 of _windows it is "_windows[1].", and
        // ItemName then turns the member OpenButton into "_windows[1].OpenButton".
        members.Where.Field = ItemName(source, field, index) + ".";
        ReadRecord(component, *type.Record, slot, value, members, pending, inner);
        return;
    }
    case FieldKind::Resource: {
        if (value.IsNull()) {
            // Null is a valid value for a resource and is passed on as a null name, unlike a name
            // that cannot be found, which is an error.
            type.LoadResource(slot, nullptr);
            return;
        }
        if (!value.IsString()) {
            Fail(source, field, index, "a name or null (" + type.TypeName + ")", value);
        }
        if (!type.LoadResource(slot, &value.AsString())) {
            FieldSource at = source;
            at.Where.Field = ItemName(source, field, index);
            throw at.Error("there is no " + type.TypeName + " named \"" + value.AsString() + "\"");
        }
        return;
    }
    case FieldKind::NodeRef:
    case FieldKind::ComponentRef:
        break;
    }

    // A reference.
    type.AssignRef(slot, nullptr);
    // The slot has been cleared already, so null needs nothing more. It also means that a
    // reference which turns out malformed or unresolvable is left empty and does not keep its
    // previous target.
    if (value.IsNull()) {
        return;
    }
    PendingReference reference;
    if (value.IsString()) {
        reference.Path = value.AsString();
    } else if (type.Kind == FieldKind::ComponentRef && value.IsObject()) {
        const DataValue* node = value.Find("node");
        const DataValue* named = value.Find("component");
        // Exactly these two keys are accepted, both with strings; the size test refuses an object
        // with any further key.
        const bool wellFormed =
            node != nullptr && node->IsString() && named != nullptr && named->IsString() && value.Size() == 2;
        if (!wellFormed) {
            Fail(source, field, index, "a node path, {\"node\": path, \"component\": type} or null", value);
        }
        reference.Path = node->AsString();
        reference.ComponentName = named->AsString();
    } else {
        Fail(source, field, index,
             type.Kind == FieldKind::NodeRef ? "a node path or null"
                                             : "a node path, {\"node\": path, \"component\": type} or null",
             value);
    }
    // The reference stores addresses of the component and of the field description, so both must
    // stay where they are until Resolve has run.
    reference.Owner = &component;
    // Inside a record, field describes the member and cannot be found from the component itself.
    // The place supplies the component's own field as the starting point, plus the route from
    // there to the member.
    if (place != nullptr) {
        reference.Field = place->Field;
        reference.Index = place->Index;
        reference.Route = place->Route;
    } else {
        reference.Field = &field;
        reference.Index = index;
    }
    reference.Source = source;
    reference.Source.Where.Field = ItemName(source, field, index);
    if (pending != nullptr) {
        pending->push_back(std::move(reference));
    } else {
        Resolve(reference);
    }
}

void FieldCodec::ReadRecord(Component& component, const RecordType& record, void* slot, const DataValue& value,
                            const FieldSource& source, std::vector<PendingReference>* pending,
                            const RecordPlace& place) const {
    // Unknown members first, so that a misspelt one is reported before anything is set.
    for (const std::string& key : value.Keys()) {
        if (record.Find(key) == nullptr) {
            FieldSource at = source;
            at.Where.Field += key;
            throw at.Error("unknown member (" + record.Name + " has " + MemberNames(record) + ")");
        }
    }
    // Resetting first means a member the file leaves out gets the value Reset gives it, not what
    // an earlier read put there.
    record.Reset(slot);
    RecordPlace memberPlace = place;
    // Adds one step for this level of nesting; the loop overwrites that step for each member. The
    // OpenButton of _windows[1] thus has the field _windows, index 1 and a route of one step,
    // OpenButton without an index.
    memberPlace.Route.push_back({});
    for (std::size_t i = 0; i < value.Size(); ++i) {
        // Find cannot return null here, as the loop above has checked each key. Keys()[i] and
        // value[i] belong to the same member.
        const RecordMember& member = *record.Find(value.Keys()[i]);
        const FieldInfo& info = member.Info;
        const DataValue& item = value[i];
        void* memberSlot = member.MemberAddress(slot);
        memberPlace.Route.back() = {&member, NoIndex};
        if (!info.IsList) {
            ReadItem(component, info, memberSlot, NoIndex, item, source, pending, &memberPlace);
            continue;
        }
        if (!item.IsArray()) {
            Fail(source, info, NoIndex, "a list", item);
        }
        info.ListResize(memberSlot, item.Size());
        for (std::size_t j = 0; j < item.Size(); ++j) {
            // A member that is itself a list needs its item index in the route too, or Resolve
            // would stop at the list instead of the item.
            memberPlace.Route.back().Index = j;
            ReadItem(component, info, info.ListAt(memberSlot, j), j, item[j], source, pending, &memberPlace);
        }
    }
}

// Works in three stages: find the slot again from the owner, find the target node by its path,
// then assign the node or one of its components. Each failure throws with the source saved when
// the value was read, so a late error still names the right field.
void FieldCodec::Resolve(const PendingReference& reference) const {
    const FieldInfo& field = *reference.Field;
    void* slot = field.Address(*reference.Owner);
    if (reference.Index != NoIndex) {
        slot = field.ListAt(slot, reference.Index);
    }
    // The slots are found again from the owner, so a list that grew since reading is no harm.
    const FieldType* type = &field.Type;
    for (const PendingReference::RecordStep& step : reference.Route) {
        slot = step.Member->MemberAddress(slot);
        if (step.Index != NoIndex) {
            slot = step.Member->Info.ListAt(slot, step.Index);
        }
        // After the last step, type is that of the innermost member, which decides whether a node
        // or a component is wanted.
        type = &step.Member->Info.Type;
    }
    Node* target = FindNode(reference.Owner->GetNode(), reference.Path);
    if (target == nullptr) {
        throw reference.Source.Error("the path \"" + reference.Path + "\" leads to no node");
    }
    if (type->Kind == FieldKind::NodeRef) {
        type->AssignRef(slot, target);
        return;
    }
    const std::string targetPath = PathOf(*target);
    // Without a component name, the first component on the node that AssignRef accepts is taken,
    // in the node's order. If several would fit, only the form with a component name can tell them
    // apart, and then by type.
    if (reference.ComponentName.empty()) {
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            if (type->AssignRef(slot, &target->ComponentAt(i))) {
                return;
            }
        }
        throw reference.Source.Error("node \"" + targetPath + "\" has no component of type " + type->TypeName);
    }
    // Asking the registry first separates a misspelt type name from a known type that the node
    // happens not to have.
    if (!_registry.Contains(reference.ComponentName)) {
        throw reference.Source.Error("unknown component type \"" + reference.ComponentName + "\"");
    }
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component& candidate = target->ComponentAt(i);
        if (candidate.TypeInfo().Name != reference.ComponentName) {
            continue;
        }
        // Giving up at the first component of that name is enough, because it already shows that
        // the named type does not fit the field.
        if (!type->AssignRef(slot, &candidate)) {
            throw reference.Source.Error("component " + reference.ComponentName + " on \"" + targetPath +
                                         "\" is not a " + type->TypeName);
        }
        return;
    }
    throw reference.Source.Error("node \"" + targetPath + "\" has no component " + reference.ComponentName);
}

DataValue FieldCodec::Write(Component& component, const FieldInfo& field) const {
    void* slot = field.Address(component);
    if (!field.IsList) {
        return WriteItem(field.Type, slot);
    }
    DataValue list = DataValue::Array();
    const std::size_t size = field.ListSize(slot);
    for (std::size_t i = 0; i < size; ++i) {
        list.Append(WriteItem(field.Type, field.ListAt(slot, i)));
    }
    return list;
}

// Writes the forms ReadItem expects, such as angles in degrees for a rotation and names for enums.
// The slot carries the same precondition: it must point to an object of the type given by Kind.
DataValue FieldCodec::WriteItem(const FieldType& type, const void* slot) const {
    switch (type.Kind) {
    case FieldKind::Int:
        return DataValue(*static_cast<const int*>(slot));
    case FieldKind::Float:
        return Number(ShortestDouble(*static_cast<const float*>(slot)));
    case FieldKind::Double:
        return Number(*static_cast<const double*>(slot));
    case FieldKind::Bool:
        return DataValue(*static_cast<const bool*>(slot));
    case FieldKind::String:
        return DataValue(*static_cast<const std::string*>(slot));
    case FieldKind::Vector2: {
        const Vector2 v = *static_cast<const Vector2*>(slot);
        return Floats({v.x, v.y});
    }
    case FieldKind::Vector3: {
        const Vector3 v = *static_cast<const Vector3*>(slot);
        return Floats({v.x, v.y, v.z});
    }
    case FieldKind::Quaternion: {
        return Angles(static_cast<const Quaternion*>(slot)->EulerAngles());
    }
    case FieldKind::Enum: {
        const std::int64_t number = type.ReadEnum(slot);
        for (const auto& [name, value] : type.EnumValues) {
            if (value == number) {
                return DataValue(name);
            }
        }
        // A value without a name cannot be written by name; the number at least shows it.
        return DataValue(number);
    }
    case FieldKind::Color: {
        const Color c = *static_cast<const Color*>(slot);
        return Floats({c.r, c.g, c.b, c.a});
    }
    case FieldKind::Record:
        return WriteRecord(*type.Record, slot);
    case FieldKind::Resource: {
        // A null name stands for an empty resource slot and is written as null, which ReadItem
        // accepts as clearing it.
        const std::string* name = type.ResourceName(slot);
        return name != nullptr ? DataValue(*name) : DataValue();
    }
    case FieldKind::NodeRef:
    case FieldKind::ComponentRef:
        break;
    }
    Object* target = type.ReadRef(slot);
    if (target == nullptr) {
        return DataValue();
    }
    if (type.Kind == FieldKind::NodeRef) {
        // The cast relies on Kind alone, so a NodeRef slot must hold nothing but nodes.
        return DataValue(PathOf(*static_cast<Node*>(target)));
    }
    const auto* component = static_cast<Component*>(target);
    DataValue reference = DataValue::Object();
    // The long form with the component's type is always written, even where a bare path would do,
    // so reading does not depend on which matching component comes first on the node. The path
    // starts at a root and is therefore independent of the node holding the reference.
    reference.Set("node", PathOf(component->GetNode()));
    reference.Set("component", component->TypeInfo().Name);
    return reference;
}

DataValue FieldCodec::WriteRecord(const RecordType& record, const void* slot) const {
    // The member accessors take a mutable record; writing only reads through them.
    void* mutableSlot = const_cast<void*>(slot);
    DataValue object = DataValue::Object();
    // Every member is written, also one that still has its default value, so the result is
    // complete without knowing what Reset does.
    for (const RecordMember& member : record.Members) {
        const FieldInfo& info = member.Info;
        void* memberSlot = member.MemberAddress(mutableSlot);
        if (!info.IsList) {
            object.Set(info.Name, WriteItem(info.Type, memberSlot));
            continue;
        }
        DataValue list = DataValue::Array();
        const std::size_t size = info.ListSize(memberSlot);
        for (std::size_t i = 0; i < size; ++i) {
            list.Append(WriteItem(info.Type, info.ListAt(memberSlot, i)));
        }
        object.Set(info.Name, std::move(list));
    }
    return object;
}

Node* FieldCodec::FindNode(Node& from, const std::string& path) {
    // Only a leading "." or ".." makes a path relative. From a node Shelf, "./Sign" is its child
    // Sign, whereas plain "Sign" is looked for among the scene's roots.
    const bool relative = path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
    Node* current = nullptr;
    std::size_t start = 0;
    if (relative) {
        current = &from;
    } else {
        const std::size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        Scene* scene = from.GetScene();
        // A node that is in no scene has no roots to search, so such a path gives null. Among
        // roots with the same name the first one wins.
        for (std::size_t i = 0; scene != nullptr && i < scene->RootCount(); ++i) {
            if (scene->Root(i).Name() == rootName) {
                current = &scene->Root(i);
                break;
            }
        }
        if (current == nullptr || slash == std::string::npos) {
            return current;
        }
        start = slash + 1;
    }
    // The test is <= so that a trailing slash yields one last, empty name: for "A/" start is 2,
    // equal to the size, and the result is null rather than A. After an ordinary last name start
    // is one past the size and the loop ends. Going above a root with ".." makes current null,
    // which ends it too.
    while (current != nullptr && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        const std::string_view name = std::string_view(path).substr(start, slash - start);
        if (name == "..") {
            current = current->Parent();
        } else if (name != ".") {
            // An empty name ("A//B", a trailing '/') matches no node.
            current = name.empty() ? nullptr : current->FindChild(std::string(name));
        }
        start = slash + 1;
    }
    return current;
}

// Builds the path from the node upwards by putting each parent's name in front, until a node
// without a parent is reached. Sign under Shelf under Shop gives "Shop/Shelf/Sign", the rooted
// form that FindNode takes.
std::string FieldCodec::PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

} // namespace Engine
