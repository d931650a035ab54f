#pragma once

#include "common/IActivatable.h"
#include "common/values/IValue.h"

namespace Zelt::Boosters {

// A booster over a value type other than double. (The double booster is IBooster; C++ cannot give
// a class and a class template the same name, hence the suffix.)
template <typename T>
class IBoosterT : public Zelt::Common::IActivatable, public virtual Zelt::Common::Values::IValue<T> {};

} // namespace Zelt::Boosters
