#pragma once

#include "common/selectable/SelectableBehaviour.h"
#include "engine/scene/Object.h"

namespace Zelt::Common::Selectable {

// Passes the taps of an inner selectable (a child collider, say) on as its own: selecting the
// inner one selects the mediator. It follows the inner selectable from Awake to OnDestroy; the
// inner one may be destroyed first, the mediator then simply stops hearing from it.
class SelectableMediator : public SelectableBehaviour {
public:
    explicit SelectableMediator(SelectableBehaviour& selectable);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::WeakRef<SelectableBehaviour> _selectable;
};

} // namespace Zelt::Common::Selectable
