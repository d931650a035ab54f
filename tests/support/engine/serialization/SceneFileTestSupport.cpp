/*
 * Describes the test components' fields, registers the components and turns what each finds in
 * Awake into text. Describe ties a name to a member, so values and references can be set by name
 * before the component wakes. Awake then appends one line to a log shared by the whole process.
 * Nothing here empties that log, so entries from earlier scenes stay until a caller clears them.
 */
#include "support/engine/serialization/SceneFileTestSupport.h"

#include "engine/serialization/ComponentRegistry.h"

namespace SceneFileTests {

std::vector<std::string>& AwakeLog() {
    static std::vector<std::string> log;
    return log;
}

void Probe::Describe(Engine::Fields<Probe>& f) {
    f.Field("_label", &Probe::_label);
    f.Field("_partner", &Probe::_partner);
}

// Goes up in Probe's constructor and down in its destructor, so a LabelledProbe counts too.
int& Probe::Live() {
    static int live = 0;
    return live;
}

// A label "a" with a partner labelled "b" gives "a:b".
void Probe::Awake() { AwakeLog().push_back(_label + ":" + (_partner != nullptr ? _partner->_label : "null")); }

void Metronome::Describe(Engine::Fields<Metronome>& f) { f.Field("_interval", &Metronome::_interval); }

void Everything::Describe(Engine::Fields<Everything>& f) {
    f.Field("_int", &Everything::_int);
    f.Field("_float", &Everything::_float);
    f.Field("_double", &Everything::_double);
    f.Field("_bool", &Everything::_bool);
    f.Field("_string", &Everything::_string);
    f.Field("_vector2", &Everything::_vector2);
    f.Field("_vector3", &Everything::_vector3);
    f.Field("_rotation", &Everything::_rotation);
    f.Field("_side", &Everything::_side);
    f.Field("_ints", &Everything::_ints);
    f.Field("_names", &Everything::_names);
    f.Field("_sides", &Everything::_sides);
    f.Field("_points", &Everything::_points);
    f.Field("_node", &Everything::_node);
    f.Field("_weakNode", &Everything::_weakNode);
    f.Field("_self", &Everything::_self);
    f.Field("_probe", &Everything::_probe);
    f.Field("_weakProbe", &Everything::_weakProbe);
    f.Field("_metronome", &Everything::_metronome);
    f.Field("_missing", &Everything::_missing);
    f.Field("_nodes", &Everything::_nodes);
    f.Field("_probes", &Everything::_probes);
}

// With _int 7, no _probe and two _probes, one labelled "a" and one expired, the entry is
// "Everything:7:null:2:a:dead".
void Everything::Awake() {
    // What a component typically does first: use its references.
    std::string seen = "Everything:" + std::to_string(_int) + ":" + (_probe != nullptr ? _probe->Label() : "null") +
                       ":" + std::to_string(_probes.size());
    for (const auto& probe : _probes) {
        seen += ":" + (probe ? probe->Label() : std::string("dead"));
    }
    AwakeLog().push_back(seen);
}

void LabelledProbe::Describe(Engine::Fields<LabelledProbe>& f) {
    // Probe's fields are private, so they can't be named here and have to come in through its own
    // Describe.
    f.Include<Probe>();
    f.Field("_extra", &LabelledProbe::_extra);
}

void RegisterComponents() {
    // The static's initialiser runs on the first call only, so later calls register nothing twice.
    static const bool registered = [] {
        auto& registry = Engine::ComponentRegistry::Shared();
        registry.Register<Probe>();
        registry.Register<Metronome>();
        registry.Register<Everything>();
        registry.Register<LabelledProbe>();
        return true;
    }();
    (void)registered;
}

} // namespace SceneFileTests
