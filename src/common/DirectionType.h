#pragma once

#include <span>

#include "common/Enums.h"

namespace Zelt::Common {

// The empty direction is named "NULL" in data; NULL itself is a macro in C++, so the
// enumerator is spelled Null.
enum class DirectionType { Null, Up, Right, Down, Left };

inline std::span<const EnumName<DirectionType>> EnumNames(DirectionType) {
    static constexpr EnumName<DirectionType> names[] = {
        {DirectionType::Null, "NULL"}, {DirectionType::Up, "Up"},     {DirectionType::Right, "Right"},
        {DirectionType::Down, "Down"}, {DirectionType::Left, "Left"},
    };
    return names;
}

} // namespace Zelt::Common
