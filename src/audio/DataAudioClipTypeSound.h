#pragma once

#include <memory>

#include "audio/SoundType.h"
#include "engine/EngineForward.h"
#include "engine/audio/AudioClip.h"

namespace Zelt::Sound {

// One entry of Audio's sound list: the clip played for a kind of sound. Scene files name the
// clip by its sound's name ("reward" for Sounds/reward.wav).
struct DataAudioClipTypeSound {
    std::shared_ptr<Engine::AudioClip> AudioClip;
    SoundType Type{};

    static void Describe(Engine::RecordFields<DataAudioClipTypeSound>& f);
};

} // namespace Zelt::Sound
