#pragma once

#include "common/values/IValue.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace Game::Core {

class ShelfStateCollection;

// How many visitors a minute the streets send: FlowRange.y × open shelves ÷ all shelves, but
// never below FlowRange.x nor above FlowRange.y (FlowRange.x when there are no shelves at all).
// Recomputed, and ValueChanged raised, on every change of the shelves' open counter. The shelves
// must outlive the flow.
class VisitorFlow : public Zelt::Common::Values::IValue<double> {
public:
    explicit VisitorFlow(ShelfStateCollection& shelves);
    ~VisitorFlow() override;
    VisitorFlow(const VisitorFlow&) = delete;
    VisitorFlow& operator=(const VisitorFlow&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // (fewest, most) visitors a minute; a change shows at the next change of the open shelves.
    Engine::Vector2 FlowRange{10.0f, 70.0f};

private:
    void OpenCounterOnValueChanged(int openShelves);
    void Recalculate(int openShelves);

    ShelfStateCollection* _shelves;
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Game::Core
