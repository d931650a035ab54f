#pragma once

#include <memory>

#include "audio/SoundType.h"
#include "engine/audio/AudioClip.h"

namespace Zelt::Sound {

// One entry of Audio's sound list: the clip played for a kind of sound.
struct DataAudioClipTypeSound {
    std::shared_ptr<Engine::AudioClip> AudioClip;
    SoundType Type{};
};

} // namespace Zelt::Sound
