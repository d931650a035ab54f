/*
 * Drives one walk at a time and sees that at most one of its two callbacks runs. Begin stores the
 * callbacks and StartMoving registers for arrival checks; from there Stop ends the walk as
 * arrived, while the other endings go through Abandon. Halt is the part shared by Stop and
 * SilentStop that unregisters and brings agent, turn and animation to rest. Callbacks are moved
 * out of their fields before they run, so code they call back into finds them already used up.
 */
#include "visitors/common/VisitorMovement.h"

#include <utility>

#include "core/ZeltUniqueId.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/GlobalVisitorMovement.h"
#include "visitors/common/GlobalVisitorMovementGroup.h"
#include "visitors/common/RotationMovement.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorAnimation.h"

namespace Game::Visitors::Common {

void VisitorMovement::Describe(Engine::Fields<VisitorMovement>& f) {
    f.Field("_animation", &VisitorMovement::_animation);
    f.Field("_rotationMovement", &VisitorMovement::_rotationMovement);
    f.Field("_agent", &VisitorMovement::_agent);
}

void VisitorMovement::Awake() {
    _uniqueId = Zelt::Common::ZeltUniqueId::GetId();
    _visitor = GetNode().GetComponent<Common::Visitor>();
    if (_agent == nullptr) {
        Engine::Log::Error("The visitor movement on '" + GetNode().Name() + "' has no navigation agent.");
        return;
    }
    if (_agent->IsEnabled()) {
        _agent->SetStopped(true);
    }
    // Visitors of one template walk at slightly different speeds, so that a crowd spreads out.
    const float designed = _agent->Speed();
    // A designed speed of 3.5 gives a value between 3.4 and 3.6.
    _agent->SetSpeed(Engine::Random::Shared().Range(designed - SpeedSpread, designed + SpeedSpread));
}

void VisitorMovement::OnDestroy() {
    // A destroyed movement must not stay in the registry's list.
    if (_group != nullptr) {
        // Goes to the group directly, so it works even when the global instance is already gone.
        _group->Remove(*this);
    }
    Abandon();
}

void VisitorMovement::Abandon() {
    // The arrival goes first, so nothing the abandoned callback does can still trigger it. A
    // SilentStop or Destroy called from that callback gets here again and finds both fields empty.
    _callback.Reset();
    OwnedCallback abandoned = std::move(_abandoned);
    _abandoned.Reset();
    abandoned.Run();
}

void VisitorMovement::Begin(OwnedCallback arrived, OwnedCallback abandoned) {
    // A walk replaced before it arrived is abandoned.
    Abandon();
    _callback = std::move(arrived);
    _abandoned = std::move(abandoned);
}

void VisitorMovement::Move(Engine::Vector3 position, OwnedCallback arrived, OwnedCallback abandoned) {
    Begin(std::move(arrived), std::move(abandoned));
    // Without an agent nothing is registered; the callbacks stay stored until a Stop or until the
    // walk is abandoned.
    if (_agent == nullptr) {
        return;
    }
    // SetPosition can leave the agent disabled, so it is enabled before it is given a destination.
    if (!_agent->IsEnabled()) {
        _agent->SetEnabled(true);
    }
    _agent->SetStopped(false);
    _agent->SetDestination(position);
    StartMoving();
}

void VisitorMovement::Move(const Engine::NavMeshPath& path, OwnedCallback arrived, OwnedCallback abandoned) {
    Begin(std::move(arrived), std::move(abandoned));
    if (_agent == nullptr) {
        return;
    }
    if (!_agent->IsEnabled()) {
        _agent->SetEnabled(true);
    }
    _agent->SetPath(path);
    _agent->SetStopped(false);
    StartMoving();
}

void VisitorMovement::StartMoving() {
    if (_animation != nullptr) {
        _animation->Move();
    }
    _isMoving = true;
    if (GlobalVisitorMovement* global = GlobalVisitorMovement::Instance()) {
        // When this walk replaces an unfinished one the movement is still registered, and Add
        // leaves it in its slot.
        global->Add(*this);
    } else {
        Engine::Log::Error("There is no GlobalVisitorMovement: the arrival of '" + GetNode().Name() +
                           "' cannot be detected.");
    }
}

void VisitorMovement::SetPosition(const Engine::Node& node, bool isAgentEnable) {
    SetPosition(node.Position(), node.Rotation(), isAgentEnable);
}

void VisitorMovement::SetPosition(Engine::Vector3 position, Engine::Quaternion rotation, bool isAgentEnable) {
    // Disabling and re-enabling the agent puts it on the mesh at the new position.
    if (_agent != nullptr) {
        _agent->SetEnabled(false);
    }
    GetNode().SetPositionAndRotation(position, rotation);
    if (_agent != nullptr) {
        _agent->SetEnabled(isAgentEnable);
    }
}

void VisitorMovement::Rotate(Engine::Quaternion rotation, OwnedCallback callback) {
    if (_rotationMovement == nullptr) {
        GetNode().SetRotation(rotation);
        // With no turning component the turn is immediate, and the callback runs before Rotate
        // returns.
        callback.Run();
        return;
    }
    _rotationMovement->Rotate(rotation, std::move(callback));
}

void VisitorMovement::Halt() {
    // Removing an unregistered movement does nothing, so Halt may be called on an idle one. The
    // second branch covers a group that outlived the global instance.
    if (GlobalVisitorMovement* global = GlobalVisitorMovement::Instance()) {
        global->Remove(*this);
    } else if (_group != nullptr) {
        _group->Remove(*this);
    }
    if (_agent != nullptr && _agent->IsEnabled()) {
        _agent->SetStopped(true);
    }
    if (_rotationMovement != nullptr) {
        // This also drops the callback of an unfinished turn.
        _rotationMovement->Stop();
    }
    if (_animation != nullptr) {
        _animation->Stop();
    }
}

void VisitorMovement::Stop() {
    // Halting must precede the callback: if that starts the next leg, a later Halt would
    // unregister and stop the new walk.
    Halt();
    // Cleared before the arrival runs, since a Move inside it calls Abandon, which would otherwise
    // report the finished walk as abandoned.
    _abandoned.Reset();
    OwnedCallback arrived = std::move(_callback);
    _callback.Reset();
    arrived.Run();
}

void VisitorMovement::SilentStop() {
    Halt();
    // Cleared before Abandon, so the abandoned callback already sees an idle movement.
    _isMoving = false;
    Abandon();
}

void VisitorMovement::Destroy() {
    // The group's DestroyAll has forgotten this movement by now, so unlike Halt there is nothing
    // to unregister.
    if (_agent != nullptr && _agent->IsEnabled()) {
        _agent->SetStopped(true);
    }
    if (_rotationMovement != nullptr) {
        _rotationMovement->Stop();
    }
    if (_animation != nullptr) {
        _animation->Stop();
    }
    _isMoving = false;
    Abandon();
}

} // namespace Game::Visitors::Common
