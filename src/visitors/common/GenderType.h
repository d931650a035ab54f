#pragma once

#include "engine/serialization/EnumNames.h"

namespace Game::Visitors::Common {

// Designer data on each visitor template; nothing in the game reads it.
enum class GenderType { Null = 0, Male = 1, Female = 2 };

} // namespace Game::Visitors::Common

template <>
struct Engine::EnumNames<Game::Visitors::Common::GenderType> {
    using GenderType = Game::Visitors::Common::GenderType;
    static constexpr Engine::EnumName<GenderType> Table[] = {
        {"NULL", GenderType::Null}, {"Male", GenderType::Male}, {"Female", GenderType::Female}};
};
