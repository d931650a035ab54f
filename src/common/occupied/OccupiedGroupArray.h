#pragma once

#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/extensions/ListExtension.h"
#include "common/occupied/IOccupied.h"

namespace Zelt::Common::Occupied {

template <typename T>
concept OccupiedPointer =
    std::is_pointer_v<T> && std::derived_from<std::remove_cv_t<std::remove_pointer_t<T>>, IOccupied>;

// A fixed array of places (for example the points of a waiting area) with the searches that
// hand them out. The places are owned by the scene and must outlive the array; none may be null.
template <OccupiedPointer T>
class OccupiedGroupArray {
public:
    explicit OccupiedGroupArray(std::vector<T> collection) : _collection(std::move(collection)) {}

    // The first busy place in array order; false (and nullptr) when none is busy.
    bool TryGetOccupiedPoint(T& point) const {
        for (T candidate : _collection) {
            if (candidate->IsBusy()) {
                point = candidate;
                return true;
            }
        }
        point = nullptr;
        return false;
    }

    // A free place (open and not busy): a random one if it is free, otherwise the next free one
    // after it in array order, wrapping around. False (and nullptr) when no place is free.
    bool TryGetRandomFreePoint(T& point) const {
        point = nullptr;
        if (_collection.empty()) {
            return false;
        }
        const int start = Extensions::GetRandomIndex(_collection);
        T candidate = _collection[static_cast<std::size_t>(start)];
        if (IsFree(candidate)) {
            point = candidate;
            return true;
        }
        if (_collection.size() > 1) {
            return TrySearechNeares(start, point);
        }
        return false;
    }

    // A uniformly random place, free or not; nullptr for an empty array.
    T GetRandomPoint() const { return Extensions::GetRandom(_collection); }

    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }

private:
    static bool IsFree(T point) { return point->IsOpen() && !point->IsBusy(); }

    // Goes on from the start by array index (not by distance in space) until back at the start.
    bool TrySearechNeares(int start, T& point) const {
        const int count = static_cast<int>(_collection.size());
        for (int index = (start + 1) % count; index != start; index = (index + 1) % count) {
            T candidate = _collection[static_cast<std::size_t>(index)];
            if (IsFree(candidate)) {
                point = candidate;
                return true;
            }
        }
        return false;
    }

    std::vector<T> _collection;
};

} // namespace Zelt::Common::Occupied
