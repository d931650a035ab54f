#include "visitors/flow/InterceptWayGroup.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/ways/Way.h"

namespace Game::Interceptable {

void InterceptWayGroup::Describe(Engine::Fields<InterceptWayGroup>& f) {
    f.Field("_isExitWayGroup", &InterceptWayGroup::_isExitWayGroup);
    f.Field("_inWay", &InterceptWayGroup::_inWay);
    f.Field("_outWay", &InterceptWayGroup::_outWay);
    f.Field("_interceptChance", &InterceptWayGroup::_interceptChance);
}

InterceptWayGroup::~InterceptWayGroup() { Unsubscribe(); }

void InterceptWayGroup::Awake() {
    if (Ways::Way* in = _inWay.Get()) {
        in->VisitorLeft().Add<&InterceptWayGroup::InWayOnVisitorLeft>(this);
        _subscribed = in;
    } else if (!_isExitWayGroup) {
        // An exit group may be only a way back to the streets; any other needs its in-way.
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) + "': _inWay is missing");
    }
}

void InterceptWayGroup::OnDestroy() { Unsubscribe(); }

void InterceptWayGroup::Unsubscribe() {
    if (Ways::Way* in = _subscribed.Get()) {
        in->VisitorLeft().Remove<&InterceptWayGroup::InWayOnVisitorLeft>(this);
    }
    _subscribed.Reset();
}

void InterceptWayGroup::InWayOnVisitorLeft(Visitors::Common::Visitor& visitor) {
    // Both ends can be drawn, so a chance of 0 still intercepts on an exact 0 and 100 takes all.
    const float draw = Engine::Random::Shared().Range(0.0f, 100.0f);
    // With nobody to ask the building, an intercepted visitor would stand at the junction for
    // good: it walks on instead.
    if (_interceptChance >= static_cast<double>(draw) && _visitorLeft.HasSubscribers()) {
        _visitorLeft.Raise(*this, visitor);
        return;
    }
    AddVisitor(visitor);
}

void InterceptWayGroup::AddVisitor(Visitors::Common::Visitor& visitor) {
    if (Ways::Way* out = _outWay.Get()) {
        out->AddVisitor(visitor, nullptr);
        return;
    }
    // Nowhere to go: home to the pool rather than stranded on the pavement.
    Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                       "': _outWay is missing; the visitor is sent home");
    visitor.Destroy();
}

float InterceptWayGroup::GetDistance(const Engine::Node& node) const {
    Ways::Way* out = _outWay.Get();
    const Engine::Node* start = out != nullptr ? out->GetStartPoint() : nullptr;
    if (start == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    return Engine::Vector3::Distance(node.Position(), start->Position());
}

} // namespace Game::Interceptable
