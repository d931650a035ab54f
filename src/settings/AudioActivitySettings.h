#pragma once

namespace Zelt::Settings {

// The on/off states of music and sounds kept in the platform's preferences, outside the saved
// game, as the ints 1 (on) and 0 (off). A status never stored reads on, and is stored as on.
class AudioActivitySettings {
public:
    AudioActivitySettings() = delete;

    static constexpr const char* _keyMusic = "Music";
    static constexpr const char* _keySound = "Sound";

    static bool GetStatusMusic();
    static bool GetStatusSound();
    static void ChangeStatusMusic(bool on);
    static void ChangeStatusSound(bool on);
};

} // namespace Zelt::Settings
