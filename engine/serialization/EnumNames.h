#pragma once

#include <string_view>

namespace Engine {

// One name of an enum as files write it.
template <typename E>
struct EnumName {
    std::string_view Name;
    E Value;
};

// The names of an enum used in a described field. Specialise it next to the enum:
//     template <>
//     struct Engine::EnumNames<Game::Side> {
//         static constexpr Engine::EnumName<Game::Side> Table[] = {{"Left", Game::Side::Left},
//                                                                  {"Right", Game::Side::Right}};
//     };
// Only this header is needed for that, not the whole field description machinery.
template <typename E>
struct EnumNames;

} // namespace Engine
