#pragma once

#include "engine/serialization/EnumNames.h"

namespace Game::Ways {

// What part of a street a way is, for designers; no rule of the game depends on it.
enum class WayType { Null = 0, Full = 1, Part = 2, Begin = 3, End = 4 };

} // namespace Game::Ways

template <>
struct Engine::EnumNames<Game::Ways::WayType> {
    using WayType = Game::Ways::WayType;
    static constexpr Engine::EnumName<WayType> Table[] = {{"NULL", WayType::Null},
                                                          {"Full", WayType::Full},
                                                          {"Part", WayType::Part},
                                                          {"Begin", WayType::Begin},
                                                          {"End", WayType::End}};
};
