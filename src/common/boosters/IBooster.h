#pragma once

#include "common/IActivatable.h"
#include "common/values/IValue.h"

namespace Zelt::Boosters {

// A multiplier that can be switched on and off. Its value does not depend on the flag: the flag
// decides whether groups count it and whether users apply it.
class IBooster : public Zelt::Common::IActivatable, public virtual Zelt::Common::Values::IValue<double> {};

} // namespace Zelt::Boosters
