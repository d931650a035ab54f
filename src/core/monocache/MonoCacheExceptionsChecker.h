#pragma once

#include <cstdint>

#include "engine/scene/ComponentType.h"

namespace Zelt::MonoCache {

// Reports MonoCache subclasses that declare the engine callbacks the dispatcher stands in for:
// declaring OnEnable or OnDisable breaks the registration with the dispatcher (an error),
// declaring Update, FixedUpdate or LateUpdate bypasses it (a warning). It only reports.
//
// C++ cannot list the types of a module, so MonoCache records every subclass with Record the
// first time the engine sees the type (when it is first added to a node). CheckForExceptions
// reports every type recorded so far; a type recorded after a check has run is reported as
// it is recorded. Only the callbacks a type declares itself count, as the engine tells them.
class MonoCacheExceptionsChecker {
public:
    // The callbacks looked at: those a subclass declares itself (not inherited ones).
    static constexpr std::uint32_t MemberFilter = Engine::Callback::OnEnable | Engine::Callback::OnDisable |
                                                  Engine::Callback::Update | Engine::Callback::FixedUpdate |
                                                  Engine::Callback::LateUpdate;

    // Logs one error or warning for each offending declaration of every recorded type.
    void CheckForExceptions() const;

    // Called once per MonoCache subclass, by MonoCache::OnComponentTypeRegistered.
    static void Record(const Engine::ComponentTypeInfo& type);
};

} // namespace Zelt::MonoCache
