#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace EngineTests {

// The callbacks seen by Recorder components, as "name.Callback" in the order they came.
struct Journal {
    std::vector<std::string> Entries;
    // Physics steps come and go with the frame deltas; most tests are not about them.
    bool RecordFixedUpdate = true;

    void Add(const std::string& entry) {
        if (RecordFixedUpdate || !entry.ends_with(".FixedUpdate")) {
            Entries.push_back(entry);
        }
    }
    // The entries made since the last call.
    std::vector<std::string> Take() { return std::exchange(Entries, {}); }
};

// A component that writes every engine callback into a journal and can run a hook on each.
class Recorder : public Engine::Component {
public:
    using Hook = std::function<void(Recorder&, Engine::Callback)>;

    Recorder(Journal& journal, std::string name, Hook hook = {})
        : _journal(journal), _name(std::move(name)), _hook(std::move(hook)) {}

    const std::string& Name() const { return _name; }
    void SetHook(Hook hook) { _hook = std::move(hook); }

    void Awake() override { Record(Engine::Callback::Awake, "Awake"); }
    void OnEnable() override { Record(Engine::Callback::OnEnable, "OnEnable"); }
    void OnDisable() override { Record(Engine::Callback::OnDisable, "OnDisable"); }
    void Start() override { Record(Engine::Callback::Start, "Start"); }
    void Update() override { Record(Engine::Callback::Update, "Update"); }
    void FixedUpdate() override { Record(Engine::Callback::FixedUpdate, "FixedUpdate"); }
    void LateUpdate() override { Record(Engine::Callback::LateUpdate, "LateUpdate"); }
    void OnDestroy() override { Record(Engine::Callback::OnDestroy, "OnDestroy"); }

private:
    void Record(Engine::Callback callback, const char* what) {
        _journal.Add(_name + "." + what);
        if (_hook) {
            _hook(*this, callback);
        }
    }

    Journal& _journal;
    std::string _name;
    Hook _hook;
};

using Entries = std::vector<std::string>;

} // namespace EngineTests
