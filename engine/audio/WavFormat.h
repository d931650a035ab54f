#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// What the header of a RIFF/WAVE file says about its sound. Only 16-bit PCM is read: it is the
// one format the game ships (tools/make-sounds.sh writes it).
struct WavFormat {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    // The size of the sample data in bytes (the "data" chunk).
    std::uint32_t DataBytes = 0;

    std::uint32_t FrameCount() const;
    double LengthSeconds() const;
};

// Reads the header of the WAV file whose bytes are given. A file that is not 16-bit PCM WAVE,
// or whose chunks run past its end, throws ArgumentError with a message that starts with
// `fileName`, so the log points at the broken asset.
WavFormat ReadWavFormat(std::span<const std::byte> bytes, const std::string& fileName);

} // namespace Engine
