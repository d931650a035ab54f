/*
 * Adds the core folder's component types to a registry, using the registry itself as the record of
 * whether that was done. GlobalUpdate is both the first type added and the one looked up on entry,
 * so no flag is kept here and separate registries can each be filled.
 */
#include "core/CoreComponents.h"

#include "core/GameFocus.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/tools/AdjustParentSizeText.h"
#include "core/tools/AspectRatioStretching.h"
#include "core/tools/AspectRatioUtility.h"
#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/SafeAreaResolution.h"
#include "core/tools/batching/StandardGroupToBatching.h"
#include "core/tools/batching/StaticBatchingCombiner.h"
#include "core/tools/extensions/FixNaNPosition.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Zelt {

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<MonoCache::GlobalUpdate>()) != nullptr) {
        // RegisterGameComponents adds the same marker type, so a registry it has filled is left as
        // it is.
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<MonoCache::GlobalUpdate>();
    // This type and those below are also listed in RegisterGameComponents; a new one meant for
    // both needs a line in each.
    registry.Register<GameFocus>();
    registry.Register<Tools::FPSInstaller>();
    registry.Register<Tools::RandomRotation>();
    registry.Register<Tools::Extensions::StartupDeactivator>();
    registry.Register<Tools::SafeAreaResolution>();
    registry.Register<Tools::Extensions::FixNaNPosition>();
    registry.Register<Tools::AspectRatioUtility>();
    registry.Register<Tools::AspectRatioStretching>();
    registry.Register<Tools::AdjustParentSizeText>();
    registry.Register<Tools::Batching::StandardGroupToBatching>();
    registry.Register<Tools::Batching::StaticBatchingCombiner>();
}

} // namespace Zelt
