/*
 * Keeps one record per Add and looks visitors up by address, so a record has to be removed or
 * completed before its visitor's memory is reused.
 */
#include "visitors/interactable/common/VisitorsInInteractionPlace.h"

#include <algorithm>

namespace Game::Interactable::Common {

void VisitorsInInteractionPlace::Add(Visitors::Common::Visitor& visitor, int targetCounter) {
    _visits.push_back({&visitor, 0, targetCounter});
}

bool VisitorsInInteractionPlace::AddVisitedPlace(const Visitors::Common::Visitor& visitor,
                                                 bool isRemoveByIsCompletion) {
    auto record = Find(visitor);
    if (record == _visits.end()) {
        return true;
    }
    // With a target of 3, the first two calls raise Counter to 1 and 2 and return false; the third
    // finds 2 + 1 < 3 untrue and completes. A target of 1 or less completes on the first call.
    if (record->Counter + 1 < record->Target) {
        ++record->Counter;
        return false;
    }
    if (isRemoveByIsCompletion) {
        _visits.erase(record);
    }
    return true;
}

void VisitorsInInteractionPlace::Remove(const Visitors::Common::Visitor& visitor) {
    auto record = Find(visitor);
    if (record != _visits.end()) {
        _visits.erase(record);
    }
}

std::vector<VisitsData>::iterator VisitorsInInteractionPlace::Find(const Visitors::Common::Visitor& visitor) {
    return std::find_if(_visits.begin(), _visits.end(),
                        [&visitor](const VisitsData& visits) { return visits.Visitor == &visitor; });
}

} // namespace Game::Interactable::Common
