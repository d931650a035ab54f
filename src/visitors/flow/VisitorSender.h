#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/serialization/Forward.h"

namespace Engine {
class Node;
}

namespace Zelt::Common::Values {
template <typename T>
class IValue;
}

namespace Game::Core {
class VisitorFlow;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {
class AdvancedWayGroup;
}

namespace Game::Visitors {

class VisitorCreator;

// Sends visitors onto the streets at the store's visitor flow: one every 60 ÷ flow seconds,
// counted in steps of 0.15 s, so the interval is rounded up to whole steps (plus the frame in
// which the visitor is sent). A new flow takes effect at the next step; a flow of 0 (or less)
// sends nobody. There is no cap: the rooms limit who comes inside.
//
// The routine starts with the component's first frame and runs until the scene ends. Unless
// Init gave it another source, the flow is the live state's (BusinessState), which must
// outlive the scene.
class VisitorSender : public Engine::Component {
public:
    static constexpr float Tick = 0.15f;

    VisitorSender();
    ~VisitorSender() override;

    // Designer-set fields: _wayGroup (the streets' spawn and end ways), _visitorCreator.
    static void Describe(Engine::Fields<VisitorSender>& f);

    // The flow to follow, read at every step: the live state's, whose range gives the upper end.
    void Init(const Core::VisitorFlow& flow);
    // Any source of visitors a minute, with the upper end of its range.
    void Init(const Zelt::Common::Values::IValue<double>& flow, float upperEnd);

    // One visitor now, started on a random spawn way.
    virtual void SendVisitor();
    // The flow as a share of the upper end of its range (0 when no flow is set).
    double GetFullFlow() const;
    // A visitor of a random look at the creator's node, or at `node`; nullptr when none can be
    // made.
    Common::Visitor* GetVisitor();
    Common::Visitor* GetVisitor(const Engine::Node& node);

    // The seconds between two visitors at the present flow (infinite at 0).
    float GetPause() const;
    long long SentCount() const { return _sent; }

    void Start() override;

private:
    Engine::Routine Sending();

    Engine::WeakRef<Ways::AdvancedWayGroup> _wayGroup;
    Engine::WeakRef<VisitorCreator> _visitorCreator;
    const Zelt::Common::Values::IValue<double>* _visitorFlow = nullptr;
    float _flowUpperEnd = 0.0f;
    long long _sent = 0;
};

} // namespace Game::Visitors
