/*
 * Describes the same designer fields as State, adding none.
 */
#include "ui/switches/Switch.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Switches {

void Switch::Describe(Engine::Fields<Switch>& f) { f.Include<State>(); }

} // namespace Zelt::UI::Switches
