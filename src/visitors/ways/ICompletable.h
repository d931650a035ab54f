#pragma once

#include "engine/core/Event.h"

namespace Game::Ways {

// Something that finishes once per use and says so, passing itself to its listeners.
template <typename T>
class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual Engine::EventSource<T&>& Completed() = 0;
};

} // namespace Game::Ways
