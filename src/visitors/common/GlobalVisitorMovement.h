#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/serialization/Forward.h"

namespace Game::Visitors::Common {

class GlobalVisitorMovementGroup;
class VisitorMovement;

// Detects the arrivals of every moving visitor. Movements are split by the parity of their
// unique id into two groups, and the groups are checked on alternate frames, so each frame
// looks at about half of the walkers.
class GlobalVisitorMovement : public Engine::Component {
public:
    // Declared for designers; the check runs every frame whatever it says.
    static constexpr float Interval = 0.05f;

    // The instance once Init has run.
    static GlobalVisitorMovement* Instance() { return _instance.Get(); }

    // Designer-set fields: _firstGroup, _secondGroup.
    static void Describe(Engine::Fields<GlobalVisitorMovement>& f);

    // Called by the world's entry point while the world is built.
    void Init();
    void Add(VisitorMovement& movement);
    void Remove(VisitorMovement& movement);
    void DestroyAll();

    GlobalVisitorMovementGroup* FirstGroup() const { return _firstGroup; }
    GlobalVisitorMovementGroup* SecondGroup() const { return _secondGroup; }

    void OnDestroy() override;

private:
    Engine::Routine Check();
    GlobalVisitorMovementGroup* GroupOf(const VisitorMovement& movement) const;

    static inline Engine::WeakRef<GlobalVisitorMovement> _instance;

    GlobalVisitorMovementGroup* _firstGroup = nullptr;
    GlobalVisitorMovementGroup* _secondGroup = nullptr;
    Engine::RoutineHandle _check;
    bool _checking = false;
};

} // namespace Game::Visitors::Common
