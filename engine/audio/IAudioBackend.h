#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

// Makes sound for the audio system. Backends only sound voices; the audio system keeps every
// player's position and state itself, from the frame loop's real time, because the device
// library cannot tell where a playing sound is. So both backends keep the same positions.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // "headless" or the device library's name, for the log and the tests.
    virtual const char* Name() const = 0;
    // Starts `clip` sounding from `fromSeconds` (0 <= fromSeconds < its length); with `loop`
    // it repeats the whole clip until stopped (the audio system asks for loops from 0 only).
    // Returns the voice's id; 0 when nothing sounds.
    virtual std::uint32_t Start(const AudioClip& clip, double fromSeconds, bool loop, float volume) = 0;
    // Stopping a voice that has ended or was never started does nothing.
    virtual void Stop(std::uint32_t voice) = 0;
    virtual void SetVolume(std::uint32_t voice, float volume) = 0;
};

} // namespace Engine
