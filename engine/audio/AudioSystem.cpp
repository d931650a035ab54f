/*
 * Holds one backend and a list of raw player pointers, and passes each frame's unscaled time to
 * the players. Positions advance through the players and not through the backend, which is why
 * UseBackend can swap the backend in the middle of a sound. The list does not own its players, so
 * a player has to be unregistered before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {} // namespace

// Starting with a real backend object keeps _backend non-null, which Backend() needs because it
// dereferences without a check.
AudioSystem::AudioSystem(PassKey) : _backend(std::make_unique<HeadlessAudioBackend>()) { _players.reserve(16); }

AudioSystem::~AudioSystem() {
    // Detach must not call Unregister: that would erase from the vector while this loop walks it.
    for (AudioPlayer* player : _players) {
        player->Detach();
    }
}

AudioSystem* AudioSystem::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (AudioSystem* system = runtime->FindService<AudioSystem>()) {
        return system;
    }
    // The runtime destroys its services after the scenes (and so the components holding
    // players) are gone.
    return &runtime->AddService(std::make_unique<AudioSystem>(PassKey{}));
}

void AudioSystem::OnBeforeUpdate() { Advance(Time::UnscaledDeltaTime()); }

void AudioSystem::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    // Voice ids mean something only to the backend that gave them out, so players drop theirs
    // while the old one still exists.
    for (AudioPlayer* player : _players) {
        player->SilenceVoices();
    }
    _backend = backend != nullptr ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
    for (AudioPlayer* player : _players) {
        // Relies on SilenceVoices leaving the playing state as it was.
        if (player->IsPlaying()) {
            player->StartVoice();
        }
    }
}

void AudioSystem::UseDeviceBackend() { UseBackend(OpenDeviceBackend()); }

std::unique_ptr<IAudioBackend> AudioSystem::OpenDeviceBackend() {
    if (!SdlAudioBackend::IsBuilt()) {
        Log::Warning("[Audio] This build has no sound device support: the game runs silent");
        return std::make_unique<HeadlessAudioBackend>();
    }
    std::string failure;
    std::unique_ptr<IAudioBackend> backend = SdlAudioBackend::Open(failure);
    if (backend == nullptr) {
        Log::Warning("[Audio] The sound device cannot be opened (" + failure + "): the game runs silent");
        return std::make_unique<HeadlessAudioBackend>();
    }
    return backend;
}

bool AudioSystem::HasDeviceBackend() { return SdlAudioBackend::IsBuilt(); }

void AudioSystem::Advance(double seconds) {
    for (AudioPlayer* player : _players) {
        player->Advance(seconds);
    }
}

void AudioSystem::Register(AudioPlayer& player) { _players.push_back(&player); }

// Unregistering a player that is not in the list does nothing.
void AudioSystem::Unregister(AudioPlayer& player) {
    const auto it = std::find(_players.begin(), _players.end(), &player);
    if (it != _players.end()) {
        _players.erase(it);
    }
}

} // namespace Engine
