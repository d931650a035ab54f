#pragma once

#include <vector>

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Common {

// A visitor's progress through a place it has to visit several times.
struct VisitsData {
    Visitors::Common::Visitor* Visitor = nullptr;
    // Visits made so far.
    int Counter = 0;
    // Visits wanted.
    int Target = 0;
};

// Counts repeated visits for places that must be visited several times before a visitor is
// done with them. Records are kept in the order added; a visitor may have more than one, and
// the first one counts.
class VisitorsInInteractionPlace {
public:
    void Add(Visitors::Common::Visitor& visitor, int targetCounter);
    // One more visit. False while the visitor still wants more (the visit is counted); true
    // once this visit completes the target, when the record is dropped if
    // isRemoveByIsCompletion (the completing visit itself is not counted). A visitor without a
    // record is complete.
    bool AddVisitedPlace(const Visitors::Common::Visitor& visitor, bool isRemoveByIsCompletion);
    // Drops the visitor's first record, if it has one.
    void Remove(const Visitors::Common::Visitor& visitor);

    const std::vector<VisitsData>& Visits() const { return _visits; }

private:
    std::vector<VisitsData>::iterator Find(const Visitors::Common::Visitor& visitor);

    std::vector<VisitsData> _visits;
};

} // namespace Game::Interactable::Common
