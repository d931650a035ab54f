#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt::Sound {

// Registers the components of this folder that scene and template files may name: the audio, the music and the button
// tap sound. Further calls on the same registry do nothing.
void RegisterAudioComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt::Sound
