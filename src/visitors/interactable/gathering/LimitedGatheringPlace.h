#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/gathering/common/GatheringPlace.h"
#include "visitors/interactable/gathering/common/VisitorAppointmentGroup.h"

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace Game::Interactable::Gathering {

using Common::Visitor;

// An approach area that takes any number of visitors: each walks to the target point and is
// handed on when it gets there. It never refuses. The area forms (circle, square) also hand
// a visitor on as soon as a ticker tick finds it inside their area.
class LimitedGatheringPlace : public Common::GatheringPlace {
public:
    // Designer-set fields: _targetPoint.
    static void Describe(Engine::Fields<LimitedGatheringPlace>& f);

    int VisitorCount() const override { return _visitorAppointmentGroup.VisitorCount(); }
    // Walks the visitor to the target point; always true.
    bool TryAddVisitor(Visitor& visitor) override;
    // The latest visitor added, stopped where it stands.
    bool TryGetVisitor(Visitor*& visitor) override;
    // Every visitor on its way, latest first; VisitorCountValueChanged once it has been run to
    // the end (not when stopped early, nor for a place that was empty).
    Common::VisitorSequence GetVisitors() override;

    // Where the visitors walk: _targetPoint, or this node when the scene left it unset.
    const Engine::Node& TargetPoint() const;
    const Common::VisitorAppointmentGroup& Appointments() const { return _visitorAppointmentGroup; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The count is the appointments'; it cannot be set.
    void SetVisitorCount(int /*count*/) override {}

    // Whether a visitor standing there has arrived without reaching the target point.
    virtual bool IsInArea(Engine::Vector3 /*position*/) const { return false; }
    // Stops and hands on every visitor inside the area (for the ticks of the area forms).
    void FreeVisitorsInArea();

    // The ticker the area forms listen to: the designed one, else the scene's; an error is
    // logged when there is none.
    Zelt::Time::Timer::TimerTicker* FindTicker(const Engine::WeakRef<Zelt::Time::Timer::TimerTicker>& designed) const;

private:
    void VisitorAppointmentGroupOnVisitorLeft(Visitor& visitor);
    Common::VisitorSequence DrainVisitors();

    Engine::Node* _targetPoint = nullptr;
    Common::VisitorAppointmentGroup _visitorAppointmentGroup;
};

} // namespace Game::Interactable::Gathering
