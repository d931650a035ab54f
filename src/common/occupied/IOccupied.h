#pragma once

#include "common/IBusy.h"
#include "common/IOpenable.h"

namespace Zelt::Common::Occupied {

// A place that can be open and, while open, busy with someone. It adds nothing of its own;
// it names the pair so that groups of places can ask both at once.
class IOccupied : public virtual IOpenable, public virtual IBusy {};

} // namespace Zelt::Common::Occupied
