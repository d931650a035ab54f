#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// No device: silent. Players still play, advance and end in step with the frames, because the
// audio system keeps their positions; headless runs and tests use this backend.
class HeadlessAudioBackend final : public IAudioBackend {
public:
    const char* Name() const override { return "headless"; }
    std::uint32_t Start(const AudioClip&, double, bool, float) override { return 0; }
    void Stop(std::uint32_t) override {}
    void SetVolume(std::uint32_t, float) override {}
};

} // namespace Engine
