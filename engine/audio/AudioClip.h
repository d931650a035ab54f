#pragma once

#include <memory>
#include <string>

#include "engine/audio/WavFormat.h"

namespace Engine {

// A loaded sound: its name, its file, its length and whatever a backend prepared to play it.
// Clips are shared (std::shared_ptr) because one sound is played by many players and kept by
// the components that name it; a clip never changes after loading, except that a backend
// caches its own data on it the first time it plays it.
class AudioClip {
public:
    AudioClip(std::string name, std::string fileName, WavFormat format);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads "<data folder>/Sounds/<name>.wav" (the data folder is Resources::Root()). A missing
    // or broken file is logged as an error naming the file, and gives nullptr.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // Loads a WAV file by its file name; the clip's name is the file's stem.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& fileName);

    const std::string& Name() const { return _name; }
    const std::string& FileName() const { return _fileName; }
    const WavFormat& Format() const { return _format; }
    // Seconds; a player's Time() runs from 0 up to this.
    double Length() const { return _length; }

    // The data a backend keeps for this clip (decoded samples, for example); `owner` tells
    // which backend made it, so a clip played by another backend later is prepared again.
    void* BackendData(const void* owner) const { return owner == _backendOwner ? _backendData.get() : nullptr; }
    void SetBackendData(const void* owner, std::shared_ptr<void> data) const;

private:
    std::string _name;
    std::string _fileName;
    WavFormat _format;
    double _length;
    mutable const void* _backendOwner = nullptr;
    mutable std::shared_ptr<void> _backendData;
};

} // namespace Engine
