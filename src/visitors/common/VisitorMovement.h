#pragma once

#include <cstddef>

#include "engine/EngineForward.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "visitors/common/OwnedCallback.h"

namespace Game::Visitors::Common {

class GlobalVisitorMovementGroup;
class RotationMovement;
class Visitor;
class VisitorAnimation;

// Walks a visitor (or a stock clerk) with its navigation agent, turns it and plays its walk.
// Arrival is not watched here: Move registers the movement with GlobalVisitorMovement, which
// polls the agents and calls Stop on arrival, and Stop runs the arrival callback of the Move.
//
// Every callback belongs to an owner ({owner, function}, see OwnedCallback) and is dropped
// unrun once its owner is destroyed, so a place or way destroyed while a visitor walks or
// turns for it is never called back. Capture little (a pointer or two), so that starting a
// leg allocates nothing.
class VisitorMovement : public Engine::Component {
public:
    // The spread of agent speeds around the template's designed speed.
    static constexpr float SpeedSpread = 0.1f;

    VisitorMovement() = default;
    VisitorMovement(const VisitorMovement&) = delete;
    VisitorMovement& operator=(const VisitorMovement&) = delete;

    // Designer-set fields: _animation, _rotationMovement, _agent.
    static void Describe(Engine::Fields<VisitorMovement>& f);

    int UniqueId() const { return _uniqueId; }
    // Set by every Move; cleared only by SilentStop and Destroy.
    bool IsMoving() const { return _isMoving; }
    Engine::NavMeshAgent* Agent() const { return _agent; }
    // The visitor on the same node; nullptr on a stock clerk.
    Common::Visitor* GetVisitor() const { return _visitor; }

    // Walks to the position. `arrived` runs on arrival (Stop). `abandoned` runs instead when
    // the walk ends any other way: a silent stop, a Destroy, the next Move before arrival, or
    // the movement itself destroyed; it lets whoever counts the walk let go of it, and must
    // not start a walk.
    void Move(Engine::Vector3 position, OwnedCallback arrived = {}, OwnedCallback abandoned = {});
    // Follows a precomputed path.
    void Move(const Engine::NavMeshPath& path, OwnedCallback arrived = {}, OwnedCallback abandoned = {});
    void SetPosition(const Engine::Node& node, bool isAgentEnable);
    void SetPosition(Engine::Vector3 position, Engine::Quaternion rotation, bool isAgentEnable);
    void Rotate(Engine::Quaternion rotation, OwnedCallback callback = {});

    // The arrival: unregisters, stops the agent, the turn and the walk, then runs the arrival
    // callback of the last Move. The callbacks are used up, so a second Stop runs nothing; a
    // callback that starts the next leg gives the movement its next callbacks.
    void Stop();
    // The same, running the abandoned callback instead; the movement is idle afterwards.
    void SilentStop();
    // Stops everything for a teardown by the registry (which it leaves alone); the walk is
    // abandoned.
    void Destroy();

    void Awake() override;
    void OnDestroy() override;

private:
    friend class GlobalVisitorMovementGroup;

    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    // Ends the walk before it arrived: drops its arrival and runs its abandoned callback.
    void Abandon();
    void Begin(OwnedCallback arrived, OwnedCallback abandoned);
    void StartMoving();
    void Halt();

    VisitorAnimation* _animation = nullptr;
    RotationMovement* _rotationMovement = nullptr;
    Engine::NavMeshAgent* _agent = nullptr;
    int _uniqueId = 0;
    bool _isMoving = false;
    Common::Visitor* _visitor = nullptr;
    OwnedCallback _callback;
    OwnedCallback _abandoned;
    // Where the registry keeps this movement while it is registered.
    GlobalVisitorMovementGroup* _group = nullptr;
    std::size_t _groupSlot = NoSlot;
};

} // namespace Game::Visitors::Common
