#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

namespace AudioTests {

// A clip of exactly `seconds` (at 1 kHz, so lengths in milliseconds are exact), with no file.
inline std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, double seconds) {
    Engine::WavFormat format;
    format.Channels = 1;
    format.SampleRate = 1000;
    format.BitsPerSample = 16;
    format.DataBytes = static_cast<std::uint32_t>(seconds * 1000.0 + 0.5) * 2U;
    return std::make_shared<Engine::AudioClip>(name, name + ".wav", format);
}

// A backend that sounds nothing and writes down what it was asked, one line per call.
class RecordingBackend final : public Engine::IAudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& calls) : _calls(calls) {}

    const char* Name() const override { return "recording"; }
    std::uint32_t Start(const Engine::AudioClip& clip, double from, bool loop, float volume) override {
        _calls.push_back("start " + clip.Name() + " at " + Text(from) + (loop ? " looping" : " once") + " volume " +
                         Text(volume) + " -> " + std::to_string(++_serial));
        return _serial;
    }
    void Stop(std::uint32_t voice) override {
        if (voice != 0) {
            _calls.push_back("stop " + std::to_string(voice));
        }
    }
    void SetVolume(std::uint32_t voice, float volume) override {
        _calls.push_back("volume " + std::to_string(voice) + " " + Text(volume));
    }

private:
    static std::string Text(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
        return s;
    }

    std::vector<std::string>& _calls;
    std::uint32_t _serial = 0;
};

} // namespace AudioTests
