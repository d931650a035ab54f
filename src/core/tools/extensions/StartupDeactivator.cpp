/*
 * Switches off the node it sits on during Awake, so showing the object takes a later activation
 * from elsewhere.
 */
#include "core/tools/extensions/StartupDeactivator.h"

#include "engine/scene/Node.h"

namespace Zelt::Tools::Extensions {

void StartupDeactivator::Awake() { GetNode().SetActive(false); }

} // namespace Zelt::Tools::Extensions
