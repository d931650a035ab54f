/*
 * Binds the keys of a sound list entry to its clip and its type.
 */
#include "audio/DataAudioClipTypeSound.h"

#include "engine/serialization/Fields.h"

namespace Zelt::Sound {

void DataAudioClipTypeSound::Describe(Engine::RecordFields<DataAudioClipTypeSound>& f) {
    f.Field("AudioClip", &DataAudioClipTypeSound::AudioClip).Field("Type", &DataAudioClipTypeSound::Type);
}

} // namespace Zelt::Sound
