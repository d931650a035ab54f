#pragma once

#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// The sound device, through SDL_mixer. SDL stays inside SdlAudioBackend.cpp; this build only
// has it when CMake found SDL2_mixer (IsBuilt).
//
// Each voice is one mixer channel, so any number of players overlap (up to the 32 channels
// opened; past that a voice stays silent while its player still keeps time). Chunks are
// decoded on a clip's first play and kept on the clip. A start part-way plays a chunk that
// views the tail of the clip's samples, since SDL_mixer cannot seek in a chunk.
class SdlAudioBackend {
public:
    static bool IsBuilt();
    // Opens the device; nullptr with the reason in `failure` when SDL audio or the mixer
    // cannot start.
    static std::unique_ptr<IAudioBackend> Open(std::string& failure);
};

} // namespace Engine
