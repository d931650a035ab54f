#pragma once

#include "engine/core/Event.h"

namespace Zelt::UI::Buttons {

// A purchase that reports what was bought. (C++ cannot give a class and a class template the
// same name, hence the suffix.)
template <typename T>
class IPurchaseT {
public:
    virtual ~IPurchaseT() = default;
    virtual Engine::EventSource<T>& Purchased() = 0;
};

} // namespace Zelt::UI::Buttons
