/*
 * Selecting the object does nothing but raise its Selected event.
 */
#include "common/selectable/SelectableBehaviour.h"

namespace Zelt::Common::Selectable {

void SelectableBehaviour::Select() { _selected.Raise(); }

} // namespace Zelt::Common::Selectable
