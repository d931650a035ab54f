/*
 * Turns two bool parameters into a pose computed from a sine wave. Awake copies the declared
 * parameters into a list keyed by hash and records the node's rest pose; GetBool, SetBool and
 * Update work on that state, so it has to run first. Each Update moves the two weights, advances
 * the step phase and lets Pose write the result to the node.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace Engine {

namespace {

// Moves a weight towards 0 or 1 by the part of the blend time that has passed.
float Approach(float weight, bool on, float deltaTime, float blendTime) {
    // A blend time of zero or less switches at once, which also keeps the division below from
    // dividing by zero.
    if (blendTime <= 0.0f) {
        return on ? 1.0f : 0.0f;
    }
    // With a deltaTime of 0.03 and a blendTime of 0.15 the step is 0.2, so a full fade takes about
    // five frames.
    const float step = deltaTime / blendTime;
    return on ? std::min(1.0f, weight + step) : std::max(0.0f, weight - step);
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would give other ids
        // where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

Animator::Animator() : _parameters{{std::string(IsWalk), false}, {std::string(IsRun), false}} {}

void Animator::Awake() {
    _walkId = StringToHash(IsWalk);
    _runId = StringToHash(IsRun);
    // Emptied first, so a repeated call rebuilds the list instead of appending duplicates.
    _values.clear();
    _values.reserve(_parameters.size());
    for (const AnimatorParameter& parameter : _parameters) {
        _values.push_back({StringToHash(parameter.Name), parameter.Value});
    }
    _restPosition = GetNode().LocalPosition();
    _restRotation = GetNode().LocalRotation();
    // A controller that starts in a motion shows it at once.
    _walkWeight = GetBool(_walkId) ? 1.0f : 0.0f;
    _runWeight = GetBool(_runId) ? 1.0f : 0.0f;
    _atRest = _walkWeight == 0.0f && _runWeight == 0.0f;
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& parameter : _values) {
        if (parameter.Id == id) {
            return &parameter;
        }
    }
    return nullptr;
}

bool Animator::GetBool(int id) const {
    const Parameter* parameter = Find(id);
    return parameter != nullptr && parameter->Value;
}

void Animator::SetBool(int id, bool value) {
    if (auto* parameter = const_cast<Parameter*>(Find(id))) {
        parameter->Value = value;
        return;
    }
    if (!_warnedUnknown) {
        _warnedUnknown = true;
        Log::Warning("The animation controller on '" + GetNode().Name() + "' has no parameter with the id " +
                     std::to_string(id) + "; it is ignored.");
    }
}

void Animator::Update() {
    const bool walking = GetBool(_walkId);
    const bool running = GetBool(_runId);
    // While a motion fades out _atRest is still false, so frames keep running until both weights
    // reach 0.
    if (_atRest && !walking && !running) {
        return;
    }
    const float deltaTime = Time::DeltaTime();
    _walkWeight = Approach(_walkWeight, walking, deltaTime, _blendTime);
    _runWeight = Approach(_runWeight, running, deltaTime, _blendTime);
    const float motion = std::max(_walkWeight, _runWeight);
    if (motion <= 0.0f) {
        // Back at rest: the next walk starts with both feet on the ground.
        _phase = 0.0f;
        _atRest = true;
        GetNode().SetLocalPosition(_restPosition);
        GetNode().SetLocalRotation(_restRotation);
        return;
    }
    _atRest = false;
    // Division is fine here because motion is above 0. Walk at 1 and run at 0.5 give a share of
    // 0.5 and, with the default rates, 2.8 steps per second; once run reaches 1 the share is 1
    // whatever the walk weight.
    const float runShare = _runWeight / motion;
    _phase += (_walkStepRate + (_runStepRate - _walkStepRate) * runShare) * deltaTime;
    // Whole steps only matter for the pose, so the phase stays small and precise.
    _phase = std::fmod(_phase, 2.0f);
    Pose();
}

void Animator::Pose() {
    const float motion = std::max(_walkWeight, _runWeight);
    const float runShare = motion > 0.0f ? _runWeight / motion : 0.0f;
    // The wave repeats every 2 phase units, which is why Update can wrap there without a jump.
    // Phase 0.5 gives 1 and 1.5 gives -1: both lift the body, but they roll it to opposite sides.
    const float wave = std::sin(std::numbers::pi_v<float> * _phase);
    const float bounce = motion * (_walkBounce + (_runBounce - _walkBounce) * runShare);
    // The body rises at every step and rolls towards the side of the foot it stands on.
    const Vector3 offset{0.0f, bounce * std::fabs(wave), 0.0f};
    const float roll = motion * _walkSway * wave;
    const float lean = _runWeight * _runLean;
    // Built from the stored rest pose, not the current one, so offsets never add up over frames.
    GetNode().SetLocalPosition(_restPosition + offset);
    GetNode().SetLocalRotation(_restRotation * Quaternion::Euler(lean, 0.0f, roll));
}

void Animator::Describe(Fields<Animator>& f) {
    f.Field("_parameters", &Animator::_parameters);
    f.Field("_walkStepRate", &Animator::_walkStepRate);
    f.Field("_walkBounce", &Animator::_walkBounce);
    f.Field("_walkSway", &Animator::_walkSway);
    f.Field("_runStepRate", &Animator::_runStepRate);
    f.Field("_runBounce", &Animator::_runBounce);
    f.Field("_runLean", &Animator::_runLean);
    f.Field("_blendTime", &Animator::_blendTime);
}

} // namespace Engine
