#include "engine/physics/detail/TriggerPairs.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {
constexpr std::size_t ExpectedPairs = 256;
} // namespace

TriggerPairs::TriggerPairs() {
    _touching.reserve(ExpectedPairs);
    _found.reserve(ExpectedPairs);
    _queue.reserve(ExpectedPairs);
}

bool TriggerPairs::Before(const Pair& a, const Pair& b) {
    return a.TriggerSerial != b.TriggerSerial ? a.TriggerSerial < b.TriggerSerial : a.OtherSerial < b.OtherSerial;
}

void TriggerPairs::BeginScan() { _found.clear(); }

void TriggerPairs::Add(Collider& trigger, Collider& other) {
    _found.push_back({&trigger, &other, trigger._serial, other._serial});
}

void TriggerPairs::EndScan() {
    std::sort(_found.begin(), _found.end(), Before);
    // Both lists are sorted: one walk over each finds what ended and what began. Exits come
    // first, so that a collider going from one trigger into the next leaves before it enters.
    std::size_t j = 0;
    for (const Pair& old : _touching) {
        while (j < _found.size() && Before(_found[j], old)) {
            ++j;
        }
        if (j == _found.size() || !_found[j].SameAs(old)) {
            _queue.push_back({old, false});
        }
    }
    std::size_t i = 0;
    for (const Pair& now : _found) {
        while (i < _touching.size() && Before(_touching[i], now)) {
            ++i;
        }
        if (i == _touching.size() || !_touching[i].SameAs(now)) {
            _queue.push_back({now, true});
        }
    }
    _touching.swap(_found);
}

void TriggerPairs::Deliver() {
    // Handlers never add to the queue (a step cannot run inside one), but Forget may void
    // entries of it: each is read afresh.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        const PairEvent event = _queue[i];
        if (event.Of.Trigger == nullptr) {
            continue;
        }
        _queue[i].Of.Trigger = nullptr;
        Raise(*event.Of.Trigger, *event.Of.Other, event.Enter);
    }
    _queue.clear();
}

void TriggerPairs::Forget(Collider& collider, bool raiseExits) {
    struct Exit {
        WeakRef<Collider> Trigger;
        WeakRef<Collider> Other;
    };
    std::vector<Exit> exits;
    for (PairEvent& event : _queue) {
        if (event.Of.Trigger == nullptr || !event.Of.Involves(collider)) {
            continue;
        }
        if (event.Enter) {
            // Never announced: the pair goes without an exit.
            const auto it =
                std::find_if(_touching.begin(), _touching.end(), [&](const Pair& p) { return p.SameAs(event.Of); });
            if (it != _touching.end()) {
                _touching.erase(it);
            }
        } else {
            // Its pair has left _touching already; the exit is owed all the same.
            exits.push_back({event.Of.Trigger, event.Of.Other});
        }
        event.Of.Trigger = nullptr;
    }
    for (const Pair& pair : _touching) {
        if (pair.Involves(collider)) {
            exits.push_back({pair.Trigger, pair.Other});
        }
    }
    std::erase_if(_touching, [&](const Pair& p) { return p.Involves(collider); });
    if (!raiseExits) {
        return;
    }
    // Handlers may destroy the colliders of later exits: those are skipped.
    for (const Exit& exit : exits) {
        Collider* trigger = exit.Trigger.Get();
        Collider* other = exit.Other.Get();
        if (trigger != nullptr && other != nullptr) {
            Raise(*trigger, *other, false);
        }
    }
}

void TriggerPairs::Raise(Collider& trigger, Collider& other, bool enter) {
    // A faulty handler must stop neither the other pairs nor the frame.
    const char* name = enter ? "TriggerEntered" : "TriggerExited";
    try {
        (enter ? trigger._triggerEntered : trigger._triggerExited).Raise(other);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a ") + name + " handler: " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a ") + name + " handler: unknown exception");
    }
}

} // namespace Engine
