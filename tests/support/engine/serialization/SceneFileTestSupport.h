#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Fields.h"

namespace SceneFileTests {

// What the test components saw in their Awake, in the order they woke.
std::vector<std::string>& AwakeLog();

// A component with a label and a reference to another of its kind. Its Awake writes
// "label:partner's label" (or "label:null"), which shows that fields and references were set.
class Probe : public Engine::Component {
public:
    static void Describe(Engine::Fields<Probe>& f);
    static int& Live();

    Probe() { ++Live(); }
    ~Probe() override { --Live(); }

    const std::string& Label() const { return _label; }
    Probe* Partner() const { return _partner; }

    void Awake() override;
    void OnEnable() override { ++Enables; }

    int Enables = 0;

private:
    std::string _label;
    Probe* _partner = nullptr;
};

// A component of another kind than Probe, with a number, for references that name a type.
class Metronome : public Engine::Component {
public:
    static void Describe(Engine::Fields<Metronome>& f);

    float Interval() const { return _interval; }

private:
    float _interval = 1.0f;
};

enum class Side { Left, Right, Back };

// Every kind of field a designer can set.
class Everything : public Engine::Component {
public:
    static void Describe(Engine::Fields<Everything>& f);

    void Awake() override;

    int _int = 0;
    float _float = 0.0f;
    double _double = 0.0;
    bool _bool = false;
    std::string _string;
    Engine::Vector2 _vector2;
    Engine::Vector3 _vector3;
    Engine::Quaternion _rotation;
    Side _side = Side::Left;
    std::vector<int> _ints;
    std::vector<std::string> _names;
    std::vector<Side> _sides;
    std::vector<Engine::Vector3> _points;
    Engine::Node* _node = nullptr;
    Engine::WeakRef<Engine::Node> _weakNode;
    Engine::Node* _self = nullptr;
    Probe* _probe = nullptr;
    Engine::WeakRef<Probe> _weakProbe;
    Metronome* _metronome = nullptr;
    Probe* _missing = nullptr;
    std::vector<Engine::Node*> _nodes;
    std::vector<Engine::WeakRef<Probe>> _probes;
};

// A component whose base describes fields too.
class LabelledProbe : public Probe {
public:
    static void Describe(Engine::Fields<LabelledProbe>& f);

    int _extra = 0;
};

// Registers these components (and no game component) in the shared registry, once per process.
void RegisterComponents();

// Points the data folder at tests/data/scenes while it lives.
class FixtureData {
public:
    FixtureData() : _previous(Engine::Resources::Root()) { Engine::Resources::SetRoot(Root()); }
    ~FixtureData() { Engine::Resources::SetRoot(_previous); }
    FixtureData(const FixtureData&) = delete;
    FixtureData& operator=(const FixtureData&) = delete;

    static std::string Root() { return GROCER_TEST_DATA_DIR "/scenes"; }

private:
    std::string _previous;
};

} // namespace SceneFileTests

template <>
struct Engine::EnumNames<SceneFileTests::Side> {
    static constexpr Engine::EnumName<SceneFileTests::Side> Table[] = {{"Left", SceneFileTests::Side::Left},
                                                                       {"Right", SceneFileTests::Side::Right},
                                                                       {"Back", SceneFileTests::Side::Back}};
};
