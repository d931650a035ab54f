/*
 * Sets the flag before raising Completed, so listeners already see it.
 */
#include "state/TutorialInfo.h"

namespace Game::Core {

void TutorialInfo::SetComplete() {
    if (_isTutorialCompleted) {
        return;
    }
    _isTutorialCompleted = true;
    _completed.Raise();
}

} // namespace Game::Core
