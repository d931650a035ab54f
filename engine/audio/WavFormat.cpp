/*
 * Walks the chunks of a RIFF/WAVE file held in memory and takes the sound's layout from their
 * headers. The "fmt " chunk fills the format and "data" ends the walk, so chunks after it are not
 * checked. The number readers index without a bounds check, so the walk proves each range before
 * it calls them. Any refusal goes through Fail, which throws with the file name in front.
 */
#include "engine/audio/WavFormat.h"

#include <cstring>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

constexpr std::uint16_t FormatPcm = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format is in the first two bytes of the sub-format GUID.
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Puts the low byte first whatever the machine's own order: 0x44 0xAC reads as 0xAC44, 44100.
std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[at]) |
                                      (std::to_integer<unsigned>(bytes[at + 1]) << 8U));
}

std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(ReadU16(bytes, at)) | (static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16U);
}

// Too few bytes left counts as no match, so a short or empty file is refused without reading past
// its end.
bool HasTag(std::span<const std::byte> bytes, std::size_t at, const char* tag) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

[[noreturn]] void Fail(const std::string& fileName, const std::string& reason) {
    throw ArgumentError(fileName + ": " + reason);
}

} // namespace

std::uint32_t WavFormat::FrameCount() const {
    // A stereo 16-bit frame is 4 bytes, so 176400 data bytes make 44100 frames; an incomplete last
    // frame is dropped. A default-made format has 0 here, which must not become a divisor.
    const auto frameBytes = static_cast<std::uint32_t>(Channels) * static_cast<std::uint32_t>(BitsPerSample / 8);
    return frameBytes == 0 ? 0 : DataBytes / frameBytes;
}

double WavFormat::LengthSeconds() const {
    return SampleRate <= 0 ? 0.0 : static_cast<double>(FrameCount()) / static_cast<double>(SampleRate);
}

WavFormat ReadWavFormat(std::span<const std::byte> bytes, const std::string& fileName) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        Fail(fileName, "not a RIFF/WAVE file");
    }
    WavFormat format;
    bool haveFormat = false;
    // Chunks follow the 12-byte RIFF header; each has an 8-byte header and is padded to even size.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compares with the bytes left, since body + size could overflow a 32-bit size_t. The loop
        // condition ensures body is within the span, so the subtraction cannot wrap.
        if (size > bytes.size() - body) {
            Fail(fileName, "a chunk runs past the end of the file");
        }
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16) {
                Fail(fileName, "the format chunk is too short");
            }
            std::uint16_t tag = ReadU16(bytes, body);
            // The sub-format starts 24 bytes into the body, so its first two bytes need a size of
            // at least 26. A shorter chunk keeps the extensible tag and is refused below.
            if (tag == FormatExtensible && size >= 26) {
                tag = ReadU16(bytes, body + 24);
            }
            if (tag != FormatPcm) {
                Fail(fileName, "not PCM audio (format " + std::to_string(tag) + ")");
            }
            format.Channels = ReadU16(bytes, body + 2);
            const std::uint32_t rate = ReadU32(bytes, body + 4);
            format.BitsPerSample = ReadU16(bytes, body + 14);
            if (format.BitsPerSample != 16) {
                Fail(fileName, "not 16-bit audio (" + std::to_string(format.BitsPerSample) + " bits)");
            }
            // The upper limit also keeps the rate within int for the cast below.
            if (format.Channels == 0 || rate == 0 || rate > 1'000'000) {
                Fail(fileName, "no channels or no valid sample rate");
            }
            format.SampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) {
                Fail(fileName, "the sample data comes before the format chunk");
            }
            format.DataBytes = size;
            return format;
        }
        // The pad byte is not part of the size: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1U);
    }
    Fail(fileName, haveFormat ? "no sample data" : "no format chunk");
}

} // namespace Engine
