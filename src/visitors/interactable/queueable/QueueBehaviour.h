#pragma once

#include "engine/scene/Component.h"
#include "visitors/interactable/queueable/IQueue.h"

namespace Game::Interactable::Queueable {

// The scene component form of a queue. Holders (a checkout's service point) keep a reference
// to this base, so that a designer can plug in a single row or a group of rows.
class QueueBehaviour : public Engine::Component, public IQueue {
public:
    Delegates::VisitorEventSource& Reached() override = 0;
    Delegates::VisitorEventSource& VisitorLeft() override = 0;
    Engine::EventSource<int>& VisitorCountValueChanged() override = 0;
    int VisitorCount() const override = 0;

protected:
    // Stores the count and raises VisitorCountValueChanged with it, changed or not.
    virtual void SetVisitorCount(int visitorCount) = 0;

public:
    bool TryAddVisitor(Visitor& visitor) override = 0;
    bool TryLoadVisitor(Visitor& visitor) override = 0;
    bool TryGetNextVisitor(Visitor*& visitor) override = 0;
    bool TryGetVisitor(Visitor*& visitor) override = 0;
    bool IsFree() const override = 0;
    bool ToFree() override = 0;
    int GetFreePointCount() const override = 0;

protected:
    QueueBehaviour() = default;
};

} // namespace Game::Interactable::Queueable
