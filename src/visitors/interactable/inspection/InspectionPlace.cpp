/*
 * Presents a list of points as one place. Adding and loading offer the visitor to the points in
 * turn until one accepts, and both refuse while the place is closed or busy. From Init until
 * Destroy the place listens to its points: a busy change recomputes its own flag, and a departure
 * is passed on as its own. Null entries in the list are skipped throughout.
 */
#include "visitors/interactable/inspection/InspectionPlace.h"

#include "engine/serialization/Fields.h"
#include "visitors/interactable/inspection/InspectionPoint.h"

namespace Game::Interactable::Inspection {

void InspectionPlace::Describe(Engine::Fields<InspectionPlace>& f) {
    f.Include<Common::InteractionPlace>();
    f.Field("_interactionPoints", &InspectionPlace::_interactionPoints);
}

void InspectionPlace::Init() {
    for (InspectionPoint* point : _interactionPoints) {
        if (point == nullptr) {
            continue;
        }
        point->Init();
        // Init may run again, but the handlers are added once; a second set could pass each
        // departure on twice.
        if (!_isSubscribed) {
            point->BusyChanged().Add<&InspectionPlace::PointOnBusyChanged>(this);
            point->VisitorLeft().Add<&InspectionPlace::PointOnVisitorLeft>(this);
        }
    }
    _isSubscribed = true;
    UpdateBusy();
}

bool InspectionPlace::TryAddVisitor(Visitor& visitor) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    for (InspectionPoint* point : _interactionPoints) {
        // A free point can still refuse, as it does for a visitor without a movement, so the
        // search goes on.
        if (point != nullptr && point->TryAddVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool InspectionPlace::TryLoadVisitor(Visitor& visitor) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    for (InspectionPoint* point : _interactionPoints) {
        if (point != nullptr && point->TryLoadVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool InspectionPlace::TryGetVisitor(Visitor*& visitor) {
    for (InspectionPoint* point : _interactionPoints) {
        if (point != nullptr && point->TryGetVisitor(visitor)) {
            return true;
        }
    }
    // Covers a list without points, where nothing has written to the result yet.
    visitor = nullptr;
    return false;
}

void InspectionPlace::Destroy() {
    for (InspectionPoint* point : _interactionPoints) {
        if (point == nullptr) {
            continue;
        }
        // The handlers go first, so that a point letting its visitor go cannot change this place's
        // busy flag.
        if (_isSubscribed) {
            point->BusyChanged().Remove<&InspectionPlace::PointOnBusyChanged>(this);
            point->VisitorLeft().Remove<&InspectionPlace::PointOnVisitorLeft>(this);
        }
        point->Destroy();
    }
    _isSubscribed = false;
}

void InspectionPlace::PointOnBusyChanged(bool) { UpdateBusy(); }

void InspectionPlace::PointOnVisitorLeft(Visitor& visitor) { OnVisitorLeft(visitor); }

void InspectionPlace::UpdateBusy() {
    bool anyFree = false;
    for (const InspectionPoint* point : _interactionPoints) {
        if (point != nullptr && point->IsOpen() && !point->IsBusy()) {
            anyFree = true;
            break;
        }
    }
    // A closed point counts as not free, so one busy and one closed point make the place busy, and
    // so does an empty list.
    SetIsBusy(!anyFree);
}

} // namespace Game::Interactable::Inspection
