#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "common/occupied/OccupiedGroupArray.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/common/IVisitorAdditive.h"
#include "visitors/interactable/wait/WaitPoint.h"

namespace Game::Interactable::Wait {

using Visitors::Common::Visitor;

// A row of wait points taken at random: each visitor goes to a random free point (or the next
// free one after it) and stands there until it is taken. Busy while no point is free. The
// points' VisitorLeft is this place's VisitorLeft.
class WaitPlace : public Engine::Component, public virtual Common::IVisitorAdditive {
public:
    // A draining sequence: each step takes the visitor of the next point (in the points'
    // order) that gives one up, so enumerating it to the end empties the place.
    class DrainingVisitors {
    public:
        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = Visitor*;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = Visitor*;

            Iterator() = default;
            Visitor* operator*() const { return _current; }
            Iterator& operator++();
            void operator++(int) { ++*this; }
            friend bool operator==(const Iterator& a, const Iterator& b) { return a._current == b._current; }

        private:
            friend class DrainingVisitors;
            Iterator(WaitPlace& place, std::size_t index) : _place(&place), _index(index) { ++*this; }

            WaitPlace* _place = nullptr;
            std::size_t _index = 0;
            Visitor* _current = nullptr;
        };

        explicit DrainingVisitors(WaitPlace& place) : _place(place) {}
        // Starts draining: the first visitor is taken here.
        Iterator begin() { return Iterator(_place, 0); }
        Iterator end() { return Iterator(); }

    private:
        WaitPlace& _place;
    };

    WaitPlace() = default;
    WaitPlace(const WaitPlace&) = delete;
    WaitPlace& operator=(const WaitPlace&) = delete;

    // Designer-set fields: _points.
    static void Describe(Engine::Fields<WaitPlace>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    // Never raised: a wait point does nothing with its visitor but keep it.
    Delegates::VisitorEventSource& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    bool IsBusy() const override { return _isBusy; }

    std::size_t PointCount() const { return _points.size(); }
    WaitPoint* Point(std::size_t index) const { return _points[index].Get(); }

    // A random free point's TryAddVisitor / TryLoadVisitor; false when no point is free.
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    // The first busy point's visitor (handed back with VisitorLeft as well).
    bool TryGetVisitor(Visitor*& visitor) override;
    DrainingVisitors GetVisitors() { return DrainingVisitors(*this); }

    // Builds the free/occupied selection over the points, initialises them and listens to them.
    void Awake() override;
    // Stops listening and lets every point's visitor go.
    void OnDestroy() override;

private:
    void PointOnVisitorLeft(Visitor& visitor);
    void PointOnBusyChanged(bool isBusy);
    void UpdateBusy();

    std::vector<Engine::WeakRef<WaitPoint>> _points;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    std::optional<Zelt::Common::Occupied::OccupiedGroupArray<WaitPoint*>> _occupiedGroupArray;
};

} // namespace Game::Interactable::Wait
