/*
 * Loads WAV files into shared clips that keep the format and length but not the bytes read. Load
 * only builds a path for LoadFile, which reports an unreadable file or a rejected header as a
 * logged error and nullptr, so callers must check the result.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::string fileName, WavFormat format)
    : _name(std::move(name)), _fileName(std::move(fileName)), _format(format), _length(format.LengthSeconds()) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    return LoadFile(Resources::Root() + "/Sounds/" + name + ".wav");
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        Log::Error("[Audio] Cannot load sound: " + fileName + ": the file cannot be read");
        return nullptr;
    }
    // Only the header is needed, but the chunk sizes are checked against the whole file.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Only ArgumentError becomes a nullptr result; other exceptions reach the caller.
    try {
        const WavFormat format =
            ReadWavFormat(std::as_bytes(std::span<const char>(bytes.data(), bytes.size())), fileName);
        return std::make_shared<AudioClip>(std::filesystem::path(fileName).stem().string(), fileName, format);
    } catch (const ArgumentError& error) {
        Log::Error(std::string("[Audio] Cannot load sound: ") + error.what());
        return nullptr;
    }
}

// Const because the cache fields are mutable. There is one slot per clip: new data replaces the
// old, and BackendData then gives nullptr to the previous owner.
void AudioClip::SetBackendData(const void* owner, std::shared_ptr<void> data) const {
    _backendOwner = owner;
    _backendData = std::move(data);
}

} // namespace Engine
