#include "visitors/flow/VisitorSender.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "state/VisitorFlow.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/VisitorCreator.h"
#include "visitors/ways/AdvancedWayGroup.h"

namespace Game::Visitors {

VisitorSender::VisitorSender() = default;
VisitorSender::~VisitorSender() = default;

void VisitorSender::Describe(Engine::Fields<VisitorSender>& f) {
    f.Field("_wayGroup", &VisitorSender::_wayGroup);
    f.Field("_visitorCreator", &VisitorSender::_visitorCreator);
}

void VisitorSender::Init(const Core::VisitorFlow& flow) { Init(flow, flow.FlowRange.y); }

void VisitorSender::Init(const Zelt::Common::Values::IValue<double>& flow, float upperEnd) {
    _visitorFlow = &flow;
    _flowUpperEnd = upperEnd;
}

void VisitorSender::Start() {
    if (_visitorFlow == nullptr) {
        if (Core::BusinessState* business = Core::BusinessState::Instance()) {
            Init(business->VisitorFlow());
        } else {
            // A scene opened without a game (a test street) has no flow to follow.
            Engine::Log::Warning(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                                 "': there is no visitor flow (no store state is loaded): nobody is sent");
            return;
        }
    }
    StartRoutine(Sending());
}

float VisitorSender::GetPause() const {
    const double flow = _visitorFlow != nullptr ? _visitorFlow->Value() : 0.0;
    // No flow, no visitors: an endless pause, never a division by zero.
    if (!(flow > 0.0)) {
        return std::numeric_limits<float>::infinity();
    }
    return 60.0f / static_cast<float>(flow);
}

Engine::Routine VisitorSender::Sending() {
    // The time waited is kept as a count of steps, so that a pause of exactly n steps is over
    // after n of them (a running float sum of 0.15 falls short of 1.5 after ten).
    int steps = 0;
    float pause = GetPause();
    while (true) {
        while (pause > static_cast<float>(steps) * Tick) {
            co_await Engine::WaitSeconds{Tick};
            ++steps;
            pause = GetPause();
        }
        SendVisitor();
        co_await Engine::WaitFrame{};
        // The pause is not read again here: a change of flow shows at the next step.
        steps = 0;
    }
}

void VisitorSender::SendVisitor() {
    Ways::AdvancedWayGroup* streets = _wayGroup.Get();
    if (streets == nullptr) {
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                           "': _wayGroup is missing");
        return;
    }
    if (Common::Visitor* visitor = GetVisitor()) {
        streets->AddVisitor(*visitor);
        ++_sent;
    }
}

double VisitorSender::GetFullFlow() const {
    if (_visitorFlow == nullptr || !(_flowUpperEnd > 0.0f)) {
        return 0.0;
    }
    return _visitorFlow->Value() / static_cast<double>(_flowUpperEnd);
}

Common::Visitor* VisitorSender::GetVisitor() {
    VisitorCreator* creator = _visitorCreator.Get();
    if (creator == nullptr) {
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                           "': _visitorCreator is missing");
        return nullptr;
    }
    return creator->GetRandom();
}

Common::Visitor* VisitorSender::GetVisitor(const Engine::Node& node) {
    VisitorCreator* creator = _visitorCreator.Get();
    if (creator == nullptr) {
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                           "': _visitorCreator is missing");
        return nullptr;
    }
    return creator->GetRandom(node.Position());
}

} // namespace Game::Visitors
