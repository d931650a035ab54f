#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/scene/RuntimeService.h"

namespace Engine {

class AudioPlayer;

// The audio of one Runtime: its backend and its players. Made on first use for
// Runtime::Current() and owned by that runtime as one of its services, so it lives exactly as
// long as the runtime.
//
// It starts with the headless backend, which is what HeadlessDriver runs and tests get; a
// window backend switches to the sound device with UseDeviceBackend().
//
// When positions advance: just before the BeforeUpdate hook, by the frame's unscaled delta (the real time the
// frame covers: music keeps playing while the game's time scale is 0). So every Update of a
// frame reads positions that include that frame's time, and a player started during a frame
// first advances in the next one. Advancing allocates nothing.
class AudioSystem final : public RuntimeService {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Audio;

    // The audio system of the running Runtime, made on first use; nullptr without a runtime.
    static AudioSystem* Current();

    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    IAudioBackend& Backend() { return *_backend; }
    // Changes the backend; nullptr means headless. Playing players go on at their positions
    // on the new backend; one-shots that were sounding go on silently.
    void UseBackend(std::unique_ptr<IAudioBackend> backend);
    // Switches to the sound device (see OpenDeviceBackend).
    void UseDeviceBackend();

    // The sound device through SDL_mixer. When the game was built without SDL_mixer, or the
    // device cannot be opened (no sound card, SDL_AUDIODRIVER naming a missing driver), it
    // logs one warning and gives the headless backend: the game runs silent, never stops.
    static std::unique_ptr<IAudioBackend> OpenDeviceBackend();
    // Whether this build has the SDL_mixer backend.
    static bool HasDeviceBackend();

    std::size_t PlayerCount() const { return _players.size(); }

    // Moves every player on by `seconds` of real time. The runtime calls it before BeforeUpdate.
    void Advance(double seconds);
    void OnBeforeUpdate() override;

private:
    friend class AudioPlayer;
    struct PassKey {};

public:
    explicit AudioSystem(PassKey);

private:
    void Register(AudioPlayer& player);
    void Unregister(AudioPlayer& player);

    std::unique_ptr<IAudioBackend> _backend;
    std::vector<AudioPlayer*> _players;
};

} // namespace Engine
