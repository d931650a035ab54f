/*
 * Asks for the current runtime on each call and keeps no pointer between calls, so a later runtime
 * is picked up.
 */
#include "core/SingletonBehaviour.h"

#include "engine/scene/Runtime.h"

namespace Zelt::Common::Detail {

Engine::SceneManager* CurrentScenes() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? &runtime->Scenes() : nullptr;
}

} // namespace Zelt::Common::Detail
