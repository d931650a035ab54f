/*
 * Turns the number of open shelves into a visitor rate, once at construction and again whenever
 * the open counter changes.
 */
#include "state/VisitorFlow.h"

#include <algorithm>

#include "state/ShelfStateCollection.h"

namespace Game::Core {

VisitorFlow::VisitorFlow(ShelfStateCollection& shelves) : _shelves(&shelves) {
    _shelves->OpenCounter().ValueChanged().Add<&VisitorFlow::OpenCounterOnValueChanged>(this);
    Recalculate(_shelves->OpenCounter().Value());
}

VisitorFlow::~VisitorFlow() {
    _shelves->OpenCounter().ValueChanged().Remove<&VisitorFlow::OpenCounterOnValueChanged>(this);
}

void VisitorFlow::OpenCounterOnValueChanged(int openShelves) { Recalculate(openShelves); }

void VisitorFlow::Recalculate(int openShelves) {
    const int allShelves = _shelves->Count();
    const double fewest = FlowRange.x;
    const double most = FlowRange.y;
    if (allShelves == 0) {
        _value = fewest;
    } else {
        // With the range 10 to 70 and 10 shelves, 3 open ones give 21. One gives 7, which is
        // raised to 10.
        const double share = most * static_cast<double>(openShelves) / static_cast<double>(allShelves);
        _value = std::min(std::max(fewest, share), most);
    }
    _valueChanged.Raise(_value);
}

} // namespace Game::Core
