#pragma once

#include "engine/core/Event.h"

namespace Zelt::Common {

// Something that is bought or unlocked and then in use. Derive from it virtually
// (`class X : public virtual IOpenable`), as for IBusy.
class IOpenable {
public:
    virtual ~IOpenable() = default;
    // Raised with the new value.
    virtual Engine::EventSource<bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

// The same role for listeners that need to know which object opened: OpenChanged carries the
// sender first. C++ cannot give a class and a class template the same name in one namespace,
// hence the T suffix. T is what the owner passes, usually a pointer or reference to itself.
template <typename T>
class IOpenableT {
public:
    virtual ~IOpenableT() = default;
    virtual Engine::EventSource<T, bool>& OpenChanged() = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace Zelt::Common
