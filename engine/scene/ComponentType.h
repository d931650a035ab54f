#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Component;

// The engine's callbacks, as flags.
enum class Callback : std::uint32_t {
    None = 0,
    Awake = 1u << 0,       // created (the first time its node is active)
    OnEnable = 1u << 1,    // enabled while its node is active in the hierarchy
    OnDisable = 1u << 2,   // disabled, or its node left the active hierarchy
    Start = 1u << 3,       // before its first Update
    Update = 1u << 4,      // each frame
    FixedUpdate = 1u << 5, // each physics step
    LateUpdate = 1u << 6,  // each frame after all updates
    OnDestroy = 1u << 7,   // destroyed
};

constexpr std::uint32_t operator|(Callback a, Callback b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t a, Callback b) { return a | static_cast<std::uint32_t>(b); }
constexpr bool HasCallback(std::uint32_t mask, Callback c) { return (mask & static_cast<std::uint32_t>(c)) != 0; }

// What the engine knows about a component type, computed once per type at compile time.
struct ComponentTypeInfo {
    // The unqualified class name ("TimerTicker"), and the qualified one ("Zelt::Time::Timer::TimerTicker").
    std::string Name;
    std::string QualifiedName;
    // Callbacks overridden anywhere between Component and this type: the engine only calls these.
    std::uint32_t Overrides = 0;
    // Callbacks that this type declares itself (not inherited).
    std::uint32_t Declares = 0;
};

namespace Detail {

std::string Demangle(const std::type_info& type);
std::string UnqualifiedName(const std::string& qualified);

// `&T::Update` has type `void (T::*)()` exactly when T itself declares Update. The engine's
// callbacks are public in Component and must stay public in overrides, so that this test sees them.
#define ENGINE_CALLBACK_FLAGS(NAME)                                                                                    \
    static_assert(                                                                                                     \
        requires { &T::NAME; }, "Keep the engine callback " #NAME " public when overriding it");                       \
    if constexpr (!std::is_same_v<decltype(&T::NAME), void (Component::*)()>) {                                        \
        info.Overrides |= static_cast<std::uint32_t>(Callback::NAME);                                                  \
    }                                                                                                                  \
    if constexpr (std::is_same_v<decltype(&T::NAME), void (T::*)()>) {                                                 \
        info.Declares |= static_cast<std::uint32_t>(Callback::NAME);                                                   \
    }

template <typename T>
ComponentTypeInfo MakeComponentTypeInfo() {
    ComponentTypeInfo info;
    info.QualifiedName = Demangle(typeid(T));
    info.Name = UnqualifiedName(info.QualifiedName);
    ENGINE_CALLBACK_FLAGS(Awake)
    ENGINE_CALLBACK_FLAGS(OnEnable)
    ENGINE_CALLBACK_FLAGS(OnDisable)
    ENGINE_CALLBACK_FLAGS(Start)
    ENGINE_CALLBACK_FLAGS(Update)
    ENGINE_CALLBACK_FLAGS(FixedUpdate)
    ENGINE_CALLBACK_FLAGS(LateUpdate)
    ENGINE_CALLBACK_FLAGS(OnDestroy)
    return info;
}

#undef ENGINE_CALLBACK_FLAGS

} // namespace Detail

// The type information of T, made on first use. A type that declares
//     static void OnComponentTypeRegistered(const Engine::ComponentTypeInfo&);
// (itself or through a base) has it called once, the first time the type is used, with its own
// information: a framework base can check how its subclasses use the engine's callbacks.
template <typename T>
const ComponentTypeInfo& ComponentTypeOf() {
    static const ComponentTypeInfo info = [] {
        ComponentTypeInfo made = Detail::MakeComponentTypeInfo<T>();
        if constexpr (requires { T::OnComponentTypeRegistered(made); }) {
            T::OnComponentTypeRegistered(made);
        }
        return made;
    }();
    return info;
}

} // namespace Engine
