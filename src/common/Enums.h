#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/Errors.h"

namespace Zelt::Common {

// One entry of an enumeration's name table.
template <typename T>
struct EnumName {
    T Value;
    std::string_view Name;
};

// An enumeration takes part in name lookup by declaring, in its own namespace, a function
// `std::span<const EnumName<T>> EnumNames(T)` that lists its values in declaration order.
// Argument-dependent lookup finds it, so Enums needs to know nothing about the enumeration.
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    { EnumNames(value) } -> std::convertible_to<std::span<const EnumName<T>>>;
};

class Enums {
public:
    Enums() = delete;

    // The first value, in declaration order, whose name equals the text exactly (case-sensitive),
    // or the enumeration's zero value when none does. A null text is refused.
    template <NamedEnum T>
    static T GetType(const char* value) {
        if (value == nullptr) {
            throw Engine::ArgumentError("The value can not is null");
        }
        return GetType<T>(std::string_view(value));
    }

    template <NamedEnum T>
    static T GetType(std::string_view value) {
        const std::span<const EnumName<T>> names = EnumNames(T{});
        for (const EnumName<T>& entry : names) {
            if (entry.Name == value) {
                return entry.Value;
            }
        }
        return T{};
    }
};

} // namespace Zelt::Common
