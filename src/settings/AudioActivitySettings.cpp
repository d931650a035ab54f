/*
 * Reads and writes two on/off switches through a pair of shared helpers, one key for each switch.
 * Nothing is cached here, so every read goes to the preferences.
 */
#include "settings/AudioActivitySettings.h"

#include <string>

#include "engine/core/Preferences.h"

namespace Zelt::Settings {

namespace {

bool GetStatus(const std::string& key) {
    if (!Engine::Preferences::HasKey(key)) {
        Engine::Preferences::SetInt(key, 1);
        return true;
    }
    // Only 1 means on; another stored number, such as 2, reads as off.
    return Engine::Preferences::GetInt(key, 1) == 1;
}

void ChangeStatus(const std::string& key, bool on) { Engine::Preferences::SetInt(key, on ? 1 : 0); }

} // namespace

bool AudioActivitySettings::GetStatusMusic() { return GetStatus(_keyMusic); }

bool AudioActivitySettings::GetStatusSound() { return GetStatus(_keySound); }

void AudioActivitySettings::ChangeStatusMusic(bool on) { ChangeStatus(_keyMusic, on); }

void AudioActivitySettings::ChangeStatusSound(bool on) { ChangeStatus(_keySound, on); }

} // namespace Zelt::Settings
