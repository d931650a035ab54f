#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSystem;

// Plays one clip at a time, with its own position, loop flag and volume, plus any number of
// one-shot sounds over it. A plain object, not a component: the game's components hold their
// players as members (a music component holds two, an interface sound component one), which
// keeps a player's life tied to its owner's and lets tests drive players without a scene.
//
// A player joins the audio system of the runtime it is made in; its position follows the
// frame loop's real time (see AudioSystem). Made without a runtime, it keeps its state but
// never advances. It may outlive its audio system: it then goes silent and stops advancing.
class AudioPlayer {
public:
    // Joins AudioSystem::Current().
    AudioPlayer();
    // Joins `system`; nullptr for none.
    explicit AudioPlayer(AudioSystem* system);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    AudioPlayer(AudioPlayer&&) = delete;
    AudioPlayer& operator=(AudioPlayer&&) = delete;

    // Stops the player and puts its position back to 0.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

    // Starts the clip from Time() (0 after Stop, where SetTime put it, or where Pause left
    // it). On a player that is playing it starts the clip again from 0. Without a clip, or
    // with one of no length, nothing happens.
    void Play();
    // Silences the player and its one-shots; the position goes back to 0.
    void Stop();
    // Silences the player and its one-shots; the position stays for the next Play.
    void Pause();
    bool IsPlaying() const { return _playing; }

    // Seconds into the clip, from 0 up to its length.
    double Time() const { return _time; }
    // Moves the position (clamped to the clip); a playing player goes on from there.
    void SetTime(double seconds);

    // A looping player starts again from 0 at the clip's end; otherwise it stops there, with
    // its position back to 0.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // From 0 (silent) to 1 (as recorded); applies to the one-shots too.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Plays `clip` once over whatever the player plays, without touching its clip, position or
    // state. Silent one-shots are still timed, so OneShotCount() falls when they end.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The one-shots still sounding.
    std::size_t OneShotCount() const { return _oneShots.size(); }

private:
    friend class AudioSystem;

    struct OneShot {
        std::shared_ptr<AudioClip> Clip;
        double Remaining = 0.0;
        float VolumeScale = 1.0f;
        std::uint32_t Voice = 0;
    };

    // Called by the audio system once per frame with the frame's real delta.
    void Advance(double seconds);
    // Called when the audio system goes away.
    void Detach();
    // Silences every voice on the current backend, keeping the state.
    void SilenceVoices();
    void StartVoice();
    void StopVoice();
    void StopOneShots();

    AudioSystem* _system = nullptr;
    std::shared_ptr<AudioClip> _clip;
    double _time = 0.0;
    bool _playing = false;
    bool _loop = false;
    float _volume = 1.0f;
    std::uint32_t _voice = 0;
    // Whether the backend repeats the voice itself; a loop started past 0 is restarted by us
    // at its first wrap, since backends only repeat whole clips.
    bool _voiceLoops = false;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
