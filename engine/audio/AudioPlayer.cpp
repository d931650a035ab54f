#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {

namespace {

// A short clip in a very long frame would wrap many times; the position is all that matters.
double Wrap(double time, double length) { return std::fmod(time, length); }

} // namespace

AudioPlayer::AudioPlayer() : AudioPlayer(AudioSystem::Current()) {}

AudioPlayer::AudioPlayer(AudioSystem* system) : _system(system) {
    // Enough for the interface sounds that overlap at once; more only grows the list.
    _oneShots.reserve(8);
    if (_system != nullptr) {
        _system->Register(*this);
    }
}

AudioPlayer::~AudioPlayer() {
    if (_system != nullptr) {
        SilenceVoices();
        _system->Unregister(*this);
    }
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioPlayer::Play() {
    if (_clip == nullptr || _clip->Length() <= 0.0) {
        return;
    }
    if (_playing) {
        StopVoice();
        _time = 0.0;
    }
    if (_time >= _clip->Length()) {
        _time = 0.0;
    }
    _playing = true;
    StartVoice();
}

void AudioPlayer::Stop() {
    Pause();
    _time = 0.0;
}

void AudioPlayer::Pause() {
    StopVoice();
    StopOneShots();
    _playing = false;
}

void AudioPlayer::SetTime(double seconds) {
    const double length = _clip == nullptr ? 0.0 : _clip->Length();
    _time = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, length);
    if (_playing) {
        StopVoice();
        if (_time >= length) {
            // At the very end: a loop goes on from 0, anything else has ended.
            _time = 0.0;
            _playing = _loop;
        }
        if (_playing) {
            StartVoice();
        }
    }
}

void AudioPlayer::SetLoop(bool loop) {
    if (_loop == loop) {
        return;
    }
    _loop = loop;
    if (_playing) {
        StopVoice();
        StartVoice();
    }
}

void AudioPlayer::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (_system == nullptr) {
        return;
    }
    if (_voice != 0) {
        _system->Backend().SetVolume(_voice, _volume);
    }
    for (OneShot& shot : _oneShots) {
        if (shot.Voice != 0) {
            _system->Backend().SetVolume(shot.Voice, _volume * shot.VolumeScale);
        }
    }
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr || clip->Length() <= 0.0) {
        return;
    }
    OneShot shot;
    shot.Remaining = clip->Length();
    shot.VolumeScale = std::isnan(volumeScale) ? 0.0f : std::clamp(volumeScale, 0.0f, 1.0f);
    if (_system != nullptr) {
        shot.Voice = _system->Backend().Start(*clip, 0.0, false, _volume * shot.VolumeScale);
    }
    shot.Clip = std::move(clip);
    _oneShots.push_back(std::move(shot));
}

void AudioPlayer::Advance(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    for (std::size_t i = _oneShots.size(); i-- > 0;) {
        OneShot& shot = _oneShots[i];
        shot.Remaining -= seconds;
        if (shot.Remaining <= 0.0) {
            // The backend's voice has ended by itself by now (or is about to, a few samples
            // later); stopping it is harmless either way.
            _system->Backend().Stop(shot.Voice);
            _oneShots.erase(_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!_playing) {
        return;
    }
    const double length = _clip->Length();
    _time += seconds;
    if (_time < length) {
        return;
    }
    if (!_loop) {
        StopVoice();
        _playing = false;
        _time = 0.0;
        return;
    }
    _time = Wrap(_time, length);
    if (!_voiceLoops) {
        // The voice was started part-way and played the tail only: from here on it repeats
        // whole. The new voice starts at 0 while the position is a part of this frame past it;
        // the sound lags the position by less than a frame, once.
        StopVoice();
        const double at = _time;
        _time = 0.0;
        StartVoice();
        _time = at;
    }
}

void AudioPlayer::Detach() {
    SilenceVoices();
    _system = nullptr;
}

void AudioPlayer::SilenceVoices() {
    StopVoice();
    for (OneShot& shot : _oneShots) {
        if (shot.Voice != 0) {
            _system->Backend().Stop(shot.Voice);
            shot.Voice = 0;
        }
    }
}

void AudioPlayer::StartVoice() {
    if (_system == nullptr) {
        return;
    }
    // Backends repeat only whole clips, so a loop that starts part-way plays its tail once.
    _voiceLoops = _loop && _time == 0.0;
    _voice = _system->Backend().Start(*_clip, _time, _voiceLoops, _volume);
}

void AudioPlayer::StopVoice() {
    if (_system != nullptr && _voice != 0) {
        _system->Backend().Stop(_voice);
    }
    _voice = 0;
}

void AudioPlayer::StopOneShots() {
    if (_system != nullptr) {
        for (const OneShot& shot : _oneShots) {
            _system->Backend().Stop(shot.Voice);
        }
    }
    _oneShots.clear();
}

} // namespace Engine
