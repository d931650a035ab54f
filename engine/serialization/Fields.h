#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/serialization/EnumNames.h"

namespace Engine {

// What a designer-set field holds.
enum class FieldKind {
    Int,
    Float,
    Double,
    Bool,
    String,
    Vector2,
    Vector3,
    Quaternion,   // written in files as Euler angles in degrees
    Enum,         // written in files by name
    NodeRef,      // Node* or WeakRef<Node>: a path to a node
    ComponentRef, // T* or WeakRef<T>: a path, or {"node": path, "component": type name}
    Color,        // written in files as [r, g, b, a], each channel from 0 to 1
    Record,       // a struct that describes its members (see RecordFields): an object of them
    Resource,     // std::shared_ptr<T> of a resource loaded by name (an AudioClip): its name, or null
};

struct RecordType;
template <typename R>
class RecordFields;

// The type of one value: of a field, or of the items of a list field. Built by Fields<T>;
// the readers and writers of files work through these without knowing the C++ types.
struct FieldType {
    FieldKind Kind = FieldKind::Int;
    // Enums: the names with their values, and the value read and written as an integer.
    // References to components: the referenced type ("TimerTicker"), for messages.
    std::string TypeName;
    std::vector<std::pair<std::string, std::int64_t>> EnumValues;
    std::int64_t (*ReadEnum)(const void* slot) = nullptr;
    void (*WriteEnum)(void* slot, std::int64_t value) = nullptr;
    // References: stores the target (nullptr clears); false when the target is not of the
    // referenced type. ReadRef gives the stored target while it is alive, else nullptr.
    bool (*AssignRef)(void* slot, Object* target) = nullptr;
    Object* (*ReadRef)(const void* slot) = nullptr;
    // Resources (TypeName is the resource type): loads the named one into the slot, or clears the
    // slot for nullptr; false when nothing of that name can be loaded. ResourceName gives the
    // name of the held resource, or nullptr when the slot is empty.
    bool (*LoadResource)(void* slot, const std::string* name) = nullptr;
    const std::string* (*ResourceName)(const void* slot) = nullptr;
    // Records: the members, shared by every field of that record type.
    std::shared_ptr<const RecordType> Record;
};

// A designer-set field of a component type.
struct FieldInfo {
    std::string Name;
    FieldType Type;
    // Lists are std::vector of one of the value types.
    bool IsList = false;
    std::size_t (*ListSize)(const void* list) = nullptr;
    void (*ListResize)(void* list, std::size_t size) = nullptr;
    void* (*ListAt)(void* list, std::size_t index) = nullptr;
    // The field inside a component of the described type.
    std::function<void*(Component&)> Address;
};

// A member of a record type: described like a field (its Info, whose Address is unused), and
// found inside a record by MemberAddress.
struct RecordMember {
    FieldInfo Info;
    std::function<void*(void*)> MemberAddress;
};

// What a record type is made of, in the order it describes its members.
struct RecordType {
    // The unqualified type name ("WindowData"), for messages.
    std::string Name;
    std::vector<RecordMember> Members;
    // Puts a record back to the values the struct starts with, before it is read.
    void (*Reset)(void* record) = nullptr;

    // The member of that name, or nullptr.
    const RecordMember* Find(std::string_view name) const {
        for (const RecordMember& member : Members) {
            if (member.Info.Name == name) {
                return &member;
            }
        }
        return nullptr;
    }
};

namespace Detail {

template <typename M>
struct IsWeakRef : std::false_type {};
template <typename T>
struct IsWeakRef<WeakRef<T>> : std::true_type {
    using Target = T;
};

template <typename M>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

// A resource type: shared by whoever names it, loaded by `static std::shared_ptr<T> Load(name)`
// (nullptr when there is no such resource) and named by `Name()`.
template <typename T>
concept NamedResource = requires(const std::string& name, const T& resource) {
    requires std::is_same_v<decltype(T::Load(name)), std::shared_ptr<T>>;
    requires std::is_convertible_v<decltype(resource.Name()), const std::string&>;
};

template <typename T>
bool LoadResource(void* slot, const std::string* name) {
    auto& held = *static_cast<std::shared_ptr<T>*>(slot);
    if (name == nullptr) {
        held.reset();
        return true;
    }
    std::shared_ptr<T> loaded = T::Load(*name);
    if (loaded == nullptr) {
        return false;
    }
    held = std::move(loaded);
    return true;
}
template <typename T>
const std::string* ResourceName(const void* slot) {
    const auto& held = *static_cast<const std::shared_ptr<T>*>(slot);
    return held != nullptr ? &held->Name() : nullptr;
}

template <typename M>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Item = E;
};

template <typename>
inline constexpr bool AlwaysFalse = false;

template <typename M>
std::int64_t ReadEnum(const void* slot) {
    return static_cast<std::int64_t>(*static_cast<const M*>(slot));
}
template <typename M>
void WriteEnum(void* slot, std::int64_t value) {
    *static_cast<M*>(slot) = static_cast<M>(static_cast<std::underlying_type_t<M>>(value));
}

template <typename T>
bool AssignPointer(void* slot, Object* target) {
    T* typed = nullptr;
    if (target != nullptr) {
        typed = dynamic_cast<T*>(target);
        if (typed == nullptr) {
            return false;
        }
    }
    *static_cast<T**>(slot) = typed;
    return true;
}
template <typename T>
Object* ReadPointer(const void* slot) {
    return *static_cast<T* const*>(slot);
}
template <typename T>
bool AssignWeak(void* slot, Object* target) {
    T* typed = nullptr;
    if (target != nullptr) {
        typed = dynamic_cast<T*>(target);
        if (typed == nullptr) {
            return false;
        }
    }
    *static_cast<WeakRef<T>*>(slot) = WeakRef<T>(typed);
    return true;
}
template <typename T>
Object* ReadWeak(const void* slot) {
    return static_cast<const WeakRef<T>*>(slot)->Get();
}

// A record type: a default-constructible struct with
// `static void Describe(Engine::RecordFields<R>& f)`.
template <typename M>
concept DescribedRecord = std::is_class_v<M> && std::is_default_constructible_v<M> && requires(RecordFields<M>& f) {
    M::Describe(f);
};

template <typename R>
std::shared_ptr<const RecordType> RecordTypeOf();

template <typename T>
void SetReference(FieldType& type) {
    if constexpr (std::is_same_v<T, Node>) {
        type.Kind = FieldKind::NodeRef;
        type.TypeName = "Node";
    } else {
        type.Kind = FieldKind::ComponentRef;
        type.TypeName = UnqualifiedName(Demangle(typeid(T)));
    }
}

// The description of a value of type M, or a compile error naming what is not supported.
template <typename M>
FieldType MakeFieldType() {
    FieldType type;
    if constexpr (std::is_same_v<M, int>) {
        type.Kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<M, float>) {
        type.Kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<M, double>) {
        type.Kind = FieldKind::Double;
    } else if constexpr (std::is_same_v<M, bool>) {
        type.Kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<M, std::string>) {
        type.Kind = FieldKind::String;
    } else if constexpr (std::is_same_v<M, Vector2>) {
        type.Kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<M, Vector3>) {
        type.Kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        type.Kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<M, Color>) {
        type.Kind = FieldKind::Color;
    } else if constexpr (std::is_enum_v<M>) {
        static_assert(
            requires { EnumNames<M>::Table; },
            "An enum field needs its names: specialise Engine::EnumNames for the enum");
        type.Kind = FieldKind::Enum;
        type.TypeName = UnqualifiedName(Demangle(typeid(M)));
        for (const auto& entry : EnumNames<M>::Table) {
            type.EnumValues.emplace_back(std::string(entry.Name), static_cast<std::int64_t>(entry.Value));
        }
        type.ReadEnum = &ReadEnum<M>;
        type.WriteEnum = &WriteEnum<M>;
    } else if constexpr (std::is_pointer_v<M>) {
        using T = std::remove_pointer_t<M>;
        static_assert(std::is_same_v<T, Node> || std::is_base_of_v<Component, T>,
                      "A pointer field must point at a Node or a component type");
        SetReference<T>(type);
        type.AssignRef = &AssignPointer<T>;
        type.ReadRef = &ReadPointer<T>;
    } else if constexpr (IsWeakRef<M>::value) {
        using T = typename IsWeakRef<M>::Target;
        static_assert(std::is_same_v<T, Node> || std::is_base_of_v<Component, T>,
                      "A WeakRef field must refer to a Node or a component type");
        SetReference<T>(type);
        type.AssignRef = &AssignWeak<T>;
        type.ReadRef = &ReadWeak<T>;
    } else if constexpr (IsSharedPtr<M>::value) {
        using T = typename IsSharedPtr<M>::Target;
        static_assert(NamedResource<T>, "A std::shared_ptr field must hold a resource type, one with "
                                        "static std::shared_ptr<T> Load(const std::string&) and Name()");
        type.Kind = FieldKind::Resource;
        type.TypeName = UnqualifiedName(Demangle(typeid(T)));
        type.LoadResource = &LoadResource<T>;
        type.ResourceName = &ResourceName<T>;
    } else if constexpr (DescribedRecord<M>) {
        type.Kind = FieldKind::Record;
        type.Record = RecordTypeOf<M>();
        type.TypeName = type.Record->Name;
    } else {
        static_assert(AlwaysFalse<M>, "This field type cannot be described: use int, float, double, bool, "
                                      "std::string, Vector2, Vector3, Quaternion, an enum with EnumNames, "
                                      "Node*/WeakRef<Node>, a component pointer or WeakRef, a std::shared_ptr of a "
                                      "resource type, a record type with "
                                      "Describe(RecordFields<R>&), or a std::vector of one");
    }
    return type;
}

template <typename L>
std::size_t ListSize(const void* list) {
    return static_cast<const L*>(list)->size();
}
template <typename L>
void ListResize(void* list, std::size_t size) {
    static_cast<L*>(list)->resize(size);
}
template <typename L>
void* ListAt(void* list, std::size_t index) {
    return &(*static_cast<L*>(list))[index];
}

// Fills the type of a value of type M (or, for a std::vector, of its items) into `info`.
template <typename M>
void DescribeValue(FieldInfo& info) {
    if constexpr (IsVector<M>::value) {
        using Item = typename IsVector<M>::Item;
        static_assert(!std::is_same_v<Item, bool>, "std::vector<bool> cannot be described: use std::vector<int>");
        static_assert(!IsVector<Item>::value, "Lists of lists cannot be described");
        info.Type = MakeFieldType<Item>();
        info.IsList = true;
        info.ListSize = &ListSize<M>;
        info.ListResize = &ListResize<M>;
        info.ListAt = &ListAt<M>;
    } else {
        info.Type = MakeFieldType<M>();
    }
}

} // namespace Detail

// Collects the designer-set fields of the component type T, one line per field:
//
//     class TimerTicker : public Engine::Component {
//     public:
//         static void Describe(Engine::Fields<TimerTicker>& f) { f.Field("_interval", &TimerTicker::_interval); }
//     private:
//         float _interval;
//     };
//
// Describe is a static member, so it reaches private fields. A type whose base describes
// fields of its own includes them with f.Include<Base>(). Scene files, FieldAccess (tests,
// debug inspection) and the registry all read this one description.
template <typename T>
class Fields {
public:
    explicit Fields(std::vector<FieldInfo>& out) : _out(out) {}

    // Adds a field under its name in files. A name given twice raises ArgumentError.
    template <typename C, typename M>
    Fields& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "The member must belong to the described type or one of its bases");
        static_assert(!std::is_const_v<M>, "A designer-set field cannot be const");
        for (const FieldInfo& existing : _out) {
            if (existing.Name == name) {
                throw ArgumentError("The field \"" + name + "\" of " + ComponentTypeOf<T>().Name +
                                    " is described twice.");
            }
        }
        FieldInfo info;
        info.Name = std::move(name);
        Detail::DescribeValue<M>(info);
        info.Address = [member](Component& component) -> void* { return &(static_cast<T&>(component).*member); };
        _out.push_back(std::move(info));
        return *this;
    }

    // Adds the fields that a base type describes.
    template <typename B>
    Fields& Include() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Include takes a base of the described type");
        Fields<B> base(_out);
        B::Describe(base);
        return *this;
    }

private:
    std::vector<FieldInfo>& _out;
};

// --- Records ------------------------------------------------------------------------------

// Collects the members of a record type: a small struct that scene files write as an object of
// its members, used as a field or as the items of a list field (a list of { Window,
// OpenButton } pairs). The record describes itself in one place:
//
//     struct WindowData {
//         Engine::WeakRef<Window> Window;
//         Engine::WeakRef<Engine::Button> OpenButton;
//         static void Describe(Engine::RecordFields<WindowData>& f) {
//             f.Field("Window", &WindowData::Window).Field("OpenButton", &WindowData::OpenButton);
//         }
//     };
//
// Members take every value type a field takes, lists and other records included; references
// inside records resolve after the whole scene exists, like those of fields. A member missing
// from a file keeps the value the struct starts with.
template <typename R>
class RecordFields {
public:
    explicit RecordFields(RecordType& out) : _out(out) {}

    // Adds a member under its name in files. A name given twice raises ArgumentError.
    template <typename C, typename M>
    RecordFields& Field(std::string name, M C::*member) {
        static_assert(std::is_same_v<C, R>, "The member must belong to the described record type");
        static_assert(!std::is_const_v<M>, "A record member cannot be const");
        static_assert(!std::is_same_v<M, R>, "A record cannot hold itself");
        if (_out.Find(name) != nullptr) {
            throw ArgumentError("The member \"" + name + "\" of the record " + _out.Name + " is described twice.");
        }
        RecordMember described;
        described.Info.Name = std::move(name);
        Detail::DescribeValue<M>(described.Info);
        described.MemberAddress = [member](void* record) -> void* { return &(static_cast<R*>(record)->*member); };
        _out.Members.push_back(std::move(described));
        return *this;
    }

private:
    RecordType& _out;
};

namespace Detail {

// Described once per record type; every field of that type shares the description.
template <typename R>
std::shared_ptr<const RecordType> RecordTypeOf() {
    static const std::shared_ptr<const RecordType> described = [] {
        auto type = std::make_shared<RecordType>();
        type->Name = UnqualifiedName(Demangle(typeid(R)));
        type->Reset = [](void* record) { *static_cast<R*>(record) = R{}; };
        RecordFields<R> fields(*type);
        R::Describe(fields);
        return std::shared_ptr<const RecordType>(std::move(type));
    }();
    return described;
}

} // namespace Detail

} // namespace Engine
