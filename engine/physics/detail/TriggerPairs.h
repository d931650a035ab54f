#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Collider;

// The bookkeeping behind a physics world's trigger events: which collider is inside which
// trigger, and the entries and exits still to be raised. After each step the world lists the
// pairs that overlap (BeginScan, Add for each, EndScan); what began or ended since the last
// scan is queued, exits before entries, and Deliver raises it.
//
// Pairs are kept in the order the colliders joined the world, so a level raises its events in
// the same order in every run. Nothing here allocates once the lists have reached the most
// pairs a game has at a time.
class TriggerPairs {
public:
    TriggerPairs();

    void BeginScan();
    // `trigger` overlaps `other` now. Both are in the world.
    void Add(Collider& trigger, Collider& other);
    // Queues the exits of the pairs not added since BeginScan, then the entries of the new ones.
    void EndScan();

    // Raises what EndScan queued. A handler may disable or destroy colliders: Forget then voids
    // their queued events, so every event raised names two colliders that are alive.
    void Deliver();

    // Ends every pair of a collider that leaves the world (disabled or destroyed). With
    // `raiseExits` the exits of the pairs it was in are raised now, while it is still alive; a
    // queued entry of it is dropped, and so is the exit it would have needed.
    void Forget(Collider& collider, bool raiseExits);

    // The pairs overlapping as last reported (entry raised or queued, exit not yet).
    std::size_t Count() const { return _touching.size(); }

private:
    struct Pair {
        Collider* Trigger = nullptr;
        Collider* Other = nullptr;
        std::uint64_t TriggerSerial = 0;
        std::uint64_t OtherSerial = 0;

        bool Involves(const Collider& collider) const { return Trigger == &collider || Other == &collider; }
        bool SameAs(const Pair& o) const { return Trigger == o.Trigger && Other == o.Other; }
    };
    // A null trigger marks an event that is raised or void.
    struct PairEvent {
        Pair Of;
        bool Enter = false;
    };

    static bool Before(const Pair& a, const Pair& b);
    static void Raise(Collider& trigger, Collider& other, bool enter);

    // Both sorted by Before.
    std::vector<Pair> _touching;
    std::vector<Pair> _found;
    std::vector<PairEvent> _queue;
};

} // namespace Engine
