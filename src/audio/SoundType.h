#pragma once

namespace Zelt::Sound {

// The kinds of interface sound that Audio can play by name instead of by clip. This build has
// none yet; a kind is added here together with its entry in Audio's sound list.
enum class SoundType : int {};

} // namespace Zelt::Sound
