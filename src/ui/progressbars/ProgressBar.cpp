/*
 * Registers the reverse flag, which derived bars take in through Include<ProgressBar>.
 */
#include "ui/progressbars/ProgressBar.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::ProgressBars {

void ProgressBar::Describe(Engine::Fields<ProgressBar>& f) { f.Field("_isReverse", &ProgressBar::_isReverse); }

} // namespace Zelt::UI::ProgressBars
