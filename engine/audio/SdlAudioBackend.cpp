/*
 * Plays clips through SDL_mixer when GROCER_HAS_SDL_MIXER is defined; without it, Open just
 * reports a failure. Open starts SDL audio, then the mixer, and puts both in the care of a shared
 * Device. Start gets the clip's chunk, takes a free mixer channel and records a voice id there,
 * and Stop and SetVolume find the channel again by that id. Decoded chunks stay on their clips and
 * share the Device, so they may outlive the backend.
 */
#include "engine/audio/SdlAudioBackend.h"

#ifdef GROCER_HAS_SDL_MIXER

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef GROCER_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <array>
#include <cstdint>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// Sizes both the mixer's channels and the _channels array, because one index is used for both.
constexpr int ChannelCount = 32;

// The open device; chunks hold it too, so the mixer closes after the last chunk is freed.
struct Device {
    Device(int frequency, int frameBytes) : Frequency(frequency), FrameBytes(frameBytes) {}
    // Undoes the two start steps of Open in reverse order: the mixer first, then the SDL audio
    // under it.
    ~Device() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    int Frequency;
    // Bytes of one sample for all output channels together; Start uses it to turn frames into a
    // byte offset.
    int FrameBytes;
};

// Holds no Device, unlike the deleter in ChunkOf, so a tail has to be freed while the backend
// still holds its own.
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

class SdlMixerBackend final : public IAudioBackend {
public:
    explicit SdlMixerBackend(std::shared_ptr<Device> device) : _device(std::move(device)) {}

    ~SdlMixerBackend() override {
        // Silences all channels before their chunks are let go, and does both while _device is
        // still held.
        Mix_HaltChannel(-1);
        for (Channel& channel : _channels) {
            channel = Channel{};
        }
    }

    const char* Name() const override { return "SDL_mixer"; }

    std::uint32_t Start(const AudioClip& clip, double fromSeconds, bool loop, float volume) override {
        std::shared_ptr<Mix_Chunk> chunk = ChunkOf(clip);
        if (chunk == nullptr) {
            return 0;
        }
        Mix_Chunk* playing = chunk.get();
        ChunkPtr tail;
        if (fromSeconds > 0.0) {
            // Cutting to whole frames first keeps the offset on a frame boundary. At 44100 Hz and
            // 4 bytes a frame, 0.5 s is frame 22050, byte 88200.
            const auto frames = static_cast<std::uint64_t>(fromSeconds * _device->Frequency);
            const std::uint64_t offset = frames * static_cast<std::uint64_t>(_device->FrameBytes);
            // Nothing is left to play from here on, and the length passed below would be zero or
            // wrap around.
            if (offset >= chunk->alen) {
                return 0;
            }
            // Views the clip's samples: freeing it leaves them alone.
            tail.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset)));
            if (tail == nullptr) {
                return 0;
            }
            playing = tail.get();
        }
        // The first -1 asks for any free channel; a loop count of -1 repeats without end and 0
        // plays once. A loop repeats the chunk it is given, so a looping start part-way would
        // repeat only the tail.
        const int index = Mix_PlayChannel(-1, playing, loop ? -1 : 0);
        if (index < 0 || index >= ChannelCount) {
            return 0; // every channel busy: this voice stays silent
        }
        // The channel may still have the volume of its previous voice.
        Mix_Volume(index, ToMixVolume(volume));
        // Id 0 means no voice, so the counter skips it when it wraps.
        if (++_serial == 0) {
            _serial = 1;
        }
        // A channel that was still ours has ended by itself; its chunks go now.
        _channels[static_cast<std::size_t>(index)] = Channel{_serial, std::move(chunk), std::move(tail)};
        return _serial;
    }

    void Stop(std::uint32_t voice) override {
        // A voice whose channel has been reused is no longer found, so a late Stop cannot cut off
        // the newer sound.
        if (Channel* channel = Find(voice)) {
            Mix_HaltChannel(static_cast<int>(channel - _channels.data()));
            *channel = Channel{};
        }
    }

    void SetVolume(std::uint32_t voice, float volume) override {
        if (Channel* channel = Find(voice)) {
            Mix_Volume(static_cast<int>(channel - _channels.data()), ToMixVolume(volume));
        }
    }

private:
    // Slot i describes mixer channel i. It is not cleared when a sound ends by itself, so Voice
    // may name a finished one until the slot is reused. Tail points into Chunk's samples, so both
    // are held together.
    struct Channel {
        std::uint32_t Voice = 0;
        std::shared_ptr<Mix_Chunk> Chunk;
        ChunkPtr Tail;
    };

    // Rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.5 gives 64 and 0.3 (38.4) gives
    // 38.
    static int ToMixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

    Channel* Find(std::uint32_t voice) {
        // Empty slots hold 0, so without this check voice 0 would match one of them.
        if (voice == 0) {
            return nullptr;
        }
        for (Channel& channel : _channels) {
            if (channel.Voice == voice) {
                return &channel;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Mix_Chunk> ChunkOf(const AudioClip& clip) {
        // The clip hands back an untyped pointer, so this cast must name exactly the type stored
        // below. A stored empty chunk is also a hit and returns null without decoding again.
        if (void* data = clip.BackendData(this)) {
            return *static_cast<std::shared_ptr<Mix_Chunk>*>(data);
        }
        Mix_Chunk* loaded = Mix_LoadWAV(clip.FileName().c_str());
        if (loaded == nullptr) {
            Log::Warning("[Audio] Cannot decode sound: " + clip.FileName() + ": " + Mix_GetError());
            // Remembered as undecodable, so the warning comes once per clip.
            clip.SetBackendData(this, std::make_shared<std::shared_ptr<Mix_Chunk>>());
            return nullptr;
        }
        // Captured by value in the deleter, so the mixer is still open when a clip frees its chunk
        // after the backend has gone.
        std::shared_ptr<Device> device = _device;
        auto chunk = std::shared_ptr<Mix_Chunk>(loaded, [device](Mix_Chunk* c) { Mix_FreeChunk(c); });
        clip.SetBackendData(this, std::make_shared<std::shared_ptr<Mix_Chunk>>(chunk));
        return chunk;
    }

    std::shared_ptr<Device> _device;
    std::array<Channel, ChannelCount> _channels{};
    std::uint32_t _serial = 0;
};

} // namespace

bool SdlAudioBackend::IsBuilt() { return true; }

#ifdef GROCER_HAS_ALSA
namespace {
// ALSA writes its own errors to stderr; a failure reaches us through SDL and is reported once.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace
#endif

std::unique_ptr<IAudioBackend> SdlAudioBackend::Open(std::string& failure) {
#ifdef GROCER_HAS_ALSA
    // Set before SDL starts audio, so messages from opening the device are dropped too.
    snd_lib_error_set_handler(&IgnoreAlsaError);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No Device exists yet to clean up, so this path has to shut SDL audio down itself, after
        // copying the message.
        failure = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Offsets in Start must fit the format chunks are decoded to, so the mixer is asked for it
    // instead of trusting the request. Stereo 16-bit output gives 2 * (16 / 8) = 4 bytes a frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(ChannelCount);
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return std::make_unique<SdlMixerBackend>(std::make_shared<Device>(frequency, frameBytes));
}

} // namespace Engine

#else

namespace Engine {

bool SdlAudioBackend::IsBuilt() { return false; }

std::unique_ptr<IAudioBackend> SdlAudioBackend::Open(std::string& failure) {
    failure = "built without SDL_mixer";
    return nullptr;
}

} // namespace Engine

#endif
