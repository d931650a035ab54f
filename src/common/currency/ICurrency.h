#pragma once

#include "common/IAdditive.h"
#include "common/values/ISettable.h"

namespace Zelt::Common::Currency {

// An amount the player earns and spends.
template <typename T>
class ICurrency : public virtual Values::ISettable<T>, public IAdditive<T> {
public:
    // Raised by a refused TrySpend, with the shortfall.
    virtual Engine::EventSource<T>& FailedSpend() = 0;
    // Adds without raising Added (displays still see ValueChanged).
    virtual void AddSilent(T value) = 0;
    virtual bool TrySpend(T value) = 0;
    virtual bool CheckSpend(T value) const = 0;
};

} // namespace Zelt::Common::Currency
