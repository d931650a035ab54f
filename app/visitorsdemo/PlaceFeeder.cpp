/*
 * Runs visitors through the places of a scene in a loop. Set wraps each kind of place in the same
 * small record of functions, so that Update can offer and serve without knowing the kind. Update
 * sends and serves on two separate timers. Visitors come back through the places' VisitorLeft
 * events or straight from a wait place, and both ways end in GoHome, which returns them to the
 * pool.
 */
#include "visitorsdemo/PlaceFeeder.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/common/IVisitorAdditive.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "visitors/interactable/queueable/Queue.h"
#include "visitors/interactable/queueable/QueueBehaviour.h"
#include "visitors/interactable/queueable/QueueGroup.h"
#include "visitors/interactable/wait/WaitArea.h"
#include "visitors/interactable/wait/WaitPlace.h"

namespace VisitorsDemo {

namespace {

// Collects over all root nodes, in scene order, which also fixes the order in which places are
// offered visitors.
template <typename T>
std::vector<T*> AllInScene(const Engine::Scene& scene) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (T* t : scene.Root(i).GetComponentsInChildren<T>()) {
            found.push_back(t);
        }
    }
    return found;
}

} // namespace

PlaceFeeder::~PlaceFeeder() { Forget(); }

void PlaceFeeder::OnDestroy() { Forget(); }

// Runs from both OnDestroy and the destructor; the second run finds an empty list and does
// nothing.
void PlaceFeeder::Forget() {
    for (Place& place : _places) {
        // Unsubscribe holds a reference into the place's own event, so it may run only while the
        // place still exists.
        if (place.Owner) {
            place.Unsubscribe();
        }
    }
    _places.clear();
}

bool PlaceFeeder::Set(Source source, float sendInterval, float serveInterval) {
    _source = std::move(source);
    _sendInterval = sendInterval;
    _serveInterval = serveInterval;
    const Engine::Scene& scene = *GetNode().GetScene();
    // Subscribes at once and returns the matching removal, so the two cannot drift apart. The
    // source is captured by reference because Remove has to reach the same event object later.
    auto follow = [this](Game::Delegates::VisitorEventSource& left) {
        left.Add<&PlaceFeeder::PlaceOnVisitorLeft>(this);
        return [this, &left] { left.Remove<&PlaceFeeder::PlaceOnVisitorLeft>(this); };
    };

    // Queues: the rows of a group are fed through their group. A served head leaves through
    // VisitorLeft.
    for (auto* queue : AllInScene<Game::Interactable::Queueable::QueueBehaviour>(scene)) {
        const Engine::Node* parent = queue->GetNode().Parent();
        // A queue is skipped only if it is a Queue directly under a node with a QueueGroup;
        // otherwise its visitors would arrive both directly and through the group.
        if (dynamic_cast<Game::Interactable::Queueable::Queue*>(queue) != nullptr && parent != nullptr &&
            parent->GetComponent<Game::Interactable::Queueable::QueueGroup>() != nullptr) {
            continue;
        }
        _places.push_back({queue, [queue](Visitor& v) { return queue->TryAddVisitor(v); },
                           [queue] { return queue->ToFree(); }, follow(queue->VisitorLeft())});
    }
    // Rest and inspection places hand their visitors back when they are done with them.
    for (auto* place : AllInScene<Game::Interactable::Common::InteractionPlace>(scene)) {
        // Init comes before the cast, so it also runs on places that take no visitors and are then
        // left out.
        place->Init();
        auto* additive = dynamic_cast<Game::Interactable::Common::IVisitorAdditive*>(place);
        if (additive == nullptr) {
            continue;
        }
        // Serve does nothing here because these places finish with their visitors by themselves.
        _places.push_back({place, [additive](Visitor& v) { return additive->TryAddVisitor(v); }, [] { return false; },
                           follow(additive->VisitorLeft())});
    }
    // Wait places hold their visitors until taken; wait areas let them go after their wait.
    for (auto* place : AllInScene<Game::Interactable::Wait::WaitPlace>(scene)) {
        _places.push_back({place, [place](Visitor& v) { return place->TryAddVisitor(v); },
                           [this, place] {
                               Visitor* taken = nullptr;
                               // An empty place reports false, so it does not add to the served
                               // count.
                               if (!place->TryGetVisitor(taken) || taken == nullptr) {
                                   return false;
                               }
                               GoHome(*taken);
                               return true;
                           },
                           follow(place->VisitorLeft())});
    }
    for (auto* area : AllInScene<Game::Interactable::Wait::WaitArea>(scene)) {
        _places.push_back({area,
                           [area](Visitor& v) {
                               // AddVisitor gives no answer to pass on, so the room for one more
                               // is checked beforehand.
                               if (area->IsFull(1)) {
                                   return false;
                               }
                               area->AddVisitor(v);
                               return true;
                           },
                           [] { return false; }, follow(area->VisitorLeft())});
    }
    return !_places.empty();
}

void PlaceFeeder::Update() {
    if (_places.empty() || !_source) {
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    _sinceSent += delta;
    _sinceServed += delta;
    if (_sinceSent >= _sendInterval) {
        // Starting again from zero drops the overshoot and limits sending to one visitor a frame.
        // With an interval of 1 and frames of 0.4, visitors go out at 1.2 and 2.4 seconds.
        _sinceSent = 0.0f;
        Visitor& visitor = _source(Door);
        bool taken = false;
        // Offers the visitor to each place at most once, starting where the last search stopped.
        // With three places and _next at 2, the order is 2, 0, 1; if 0 accepts, _next is left at 1
        // for the following visitor.
        for (std::size_t tried = 0; tried < _places.size() && !taken; ++tried) {
            const Place& place = _places[_next];
            taken = place.Owner && place.Add(visitor);
            _next = (_next + 1) % _places.size();
        }
        if (taken) {
            ++_sent;
        } else {
            visitor.Destroy(); // every place is full: back to the pool unseen
        }
    }
    if (_sinceServed >= _serveInterval) {
        _sinceServed = 0.0f;
        for (Place& place : _places) {
            // One round serves every place that is still there, so the count can rise by several
            // in a frame.
            if (place.Owner && place.Serve()) {
                ++_served;
            }
        }
    }
}

void PlaceFeeder::PlaceOnVisitorLeft(Visitor& visitor) { GoHome(visitor); }

void PlaceFeeder::GoHome(Visitor& visitor) {
    // Out of the door and back to the pool once there.
    Visitor* walker = &visitor;
    // The callback holds only the visitor and does not reach back into the feeder.
    visitor.Movement()->Move(Door, {visitor, [walker] { walker->Destroy(); }});
}

} // namespace VisitorsDemo
