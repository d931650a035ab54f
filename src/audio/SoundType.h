#pragma once

#include <array>

#include "engine/serialization/EnumNames.h"

namespace Zelt::Sound {

// The kinds of interface sound that Audio can play by name instead of by clip. This build has
// none yet; a kind is added here together with its name below and its entry in Audio's sound list.
enum class SoundType : int {};

} // namespace Zelt::Sound

// No names yet, so scene files leave an entry's Type out (it stays the default).
template <>
struct Engine::EnumNames<Zelt::Sound::SoundType> {
    static constexpr std::array<Engine::EnumName<Zelt::Sound::SoundType>, 0> Table{};
};
