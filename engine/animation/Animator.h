#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Fields.h"

namespace Engine {

// A bool parameter of an animation controller as designers declare it: its name and the value
// it starts with.
struct AnimatorParameter {
    std::string Name;
    bool Value = false;

    static void Describe(RecordFields<AnimatorParameter>& f) {
        f.Field("Name", &AnimatorParameter::Name).Field("Value", &AnimatorParameter::Value);
    }
};

// A small animation controller of our own for characters made of shapes: bool parameters pick
// a motion, and each frame while enabled the controller poses its node (the character's body,
// whose children are the shapes the world renderer draws) relative to where the node rested
// when the controller woke up.
//
// - "IsWalk": the body bobs up at every step and rolls a little from side to side.
// - "IsRun" (wins over "IsWalk"): quicker, higher steps, and the body leans forwards.
// - Neither: the body eases back to rest and, once there, the node is left alone.
// Motions fade in and out over BlendTime, so starting and stopping never jump.
//
// Parameters are addressed by their hashed ids (StringToHash), looked up once by their users.
// Setting one the controller does not declare is a designer's mistake: it is logged once per
// controller and otherwise ignored. A disabled controller keeps the pose it had. A frame
// allocates nothing.
class Animator : public Component {
public:
    static constexpr std::string_view IsWalk = "IsWalk";
    static constexpr std::string_view IsRun = "IsRun";

    // The id of a parameter name (FNV-1a), the same in every run.
    static int StringToHash(std::string_view name);

    static void Describe(Fields<Animator>& f);

    // Declares "IsWalk" and "IsRun", both off.
    Animator();

    bool HasParameter(int id) const { return Find(id) != nullptr; }
    // The value, or false for a parameter that is not declared.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }

    // How much of the walk and of the run shows now, each from 0 to 1.
    float WalkWeight() const { return _walkWeight; }
    float RunWeight() const { return _runWeight; }
    // Steps taken so far, counting fractions: one bob per whole step.
    float StepPhase() const { return _phase; }
    // The node's local pose at rest, taken when the controller woke up.
    Vector3 RestPosition() const { return _restPosition; }
    Quaternion RestRotation() const { return _restRotation; }

    void Awake() override;
    void Update() override;

private:
    struct Parameter {
        int Id = 0;
        bool Value = false;
    };

    const Parameter* Find(int id) const;
    void Pose();

    // Designer-set.
    std::vector<AnimatorParameter> _parameters;
    float _walkStepRate = 2.2f; // steps per second
    float _walkBounce = 0.06f;  // metres the body rises at each step
    float _walkSway = 4.0f;     // degrees of roll to each side
    float _runStepRate = 3.4f;
    float _runBounce = 0.11f;
    float _runLean = 12.0f;   // degrees the body leans forwards
    float _blendTime = 0.15f; // seconds a motion takes to fade in or out

    std::vector<Parameter> _values;
    int _walkId = 0;
    int _runId = 0;
    float _walkWeight = 0.0f;
    float _runWeight = 0.0f;
    float _phase = 0.0f;
    bool _atRest = true;
    bool _warnedUnknown = false;
    Vector3 _restPosition;
    Quaternion _restRotation;
};

} // namespace Engine
