/*
 * Adds no behaviour to Window, only a type of its own.
 */
#include "ui/windows/LoadingWindow.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Windows {

void LoadingWindow::Describe(Engine::Fields<LoadingWindow>& f) { f.Include<Window>(); }

} // namespace Zelt::UI::Windows
