#pragma once

#include "common/IBusy.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Service {

using Visitors::Common::Visitor;

class ServicePlace;

// Where a service place's visitors wait and are served: a queue, or a single spot. The place
// offers the visitors that arrive from its approach area, serves the one that has Reached the
// front, and frees it (ToFree) once served; VisitorLeft then hands the visitor back for payment.
// Busy means it takes nobody else now.
class ServicePoint : public Engine::Component, public virtual Zelt::Common::IBusy {
public:
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    // A visitor stands at the front, ready to be served.
    virtual Delegates::VisitorEventSource& Reached() = 0;
    Engine::EventSource<>& VisitorCountValueChanged() { return _visitorCountValueChanged; }

    virtual void Init() = 0;
    virtual int GetFreePlacesCount() const = 0;
    virtual bool TryAddVisitor(Visitor& visitor) = 0;
    virtual bool TryLoadVisitor(Visitor& visitor) = 0;
    virtual bool TryGetVisitor(Visitor*& visitor) = 0;
    // Lets the served visitor at the front go on.
    virtual void ToFree() = 0;
    virtual void Destroy() = 0;

    int VisitorCount() const { return _visitorCount; }
    // A visitor stands at the front and has not been freed yet.
    bool IsReached() const { return _isReached; }

protected:
    ServicePoint() = default;

    void SetIsBusy(bool isBusy);
    // Stores the count and raises VisitorCountValueChanged.
    void SetVisitorCount(int visitorCount);
    void SetIsReached(bool isReached) { _isReached = isReached; }

    // The id of the place it serves (set by the place before Init), for messages.
    int _id = 0;

private:
    friend class ServicePlace;

    Engine::Event<bool> _busyChanged;
    Engine::Event<> _visitorCountValueChanged;
    bool _isBusy = false;
    int _visitorCount = 0;
    bool _isReached = false;
};

} // namespace Game::GameWorld::Service
