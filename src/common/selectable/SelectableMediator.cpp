/*
 * Hooks the mediator's own Select to the inner object's Selected event in Awake and unhooks it in
 * OnDestroy. Both look the inner object up through the weak reference and skip the step when it is
 * gone.
 */
#include "common/selectable/SelectableMediator.h"

namespace Zelt::Common::Selectable {

SelectableMediator::SelectableMediator(SelectableBehaviour& selectable) : _selectable(&selectable) {}

void SelectableMediator::Awake() {
    if (SelectableBehaviour* inner = _selectable.Get()) {
        inner->Selected().Add<&SelectableMediator::Select>(this);
    }
}

void SelectableMediator::OnDestroy() {
    if (SelectableBehaviour* inner = _selectable.Get()) {
        inner->Selected().Remove<&SelectableMediator::Select>(this);
    }
}

} // namespace Zelt::Common::Selectable
