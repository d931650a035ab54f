/*
 * Checks how a group of places is searched for a busy one, a free one or any one, and how it is
 * enumerated. The fixture builds a group from a string with one letter for each place. Every place
 * writes its index into a shared list when IsOpen is called, and the tests read the random start
 * and the search order from that list, so it is cleared before each search for a free place. The
 * group works on plain pointers into the fixture's places, which must stay alive while it is
 * searched.
 */
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "common/occupied/OccupiedGroupArray.h"
#include "engine/core/Random.h"

namespace {

using Zelt::Common::Occupied::IOccupied;
using Zelt::Common::Occupied::OccupiedGroupArray;

// A place that writes down every time it is asked whether it is open, so a test can see
// where a search started and in which order it went on.
class Place : public IOccupied {
public:
    Place(int index, std::vector<int>& visits) : _index(index), _visits(visits) {}

    Engine::EventSource<bool>& OpenChanged() override { return _openChanged; }
    Engine::EventSource<bool>& BusyChanged() override { return _busyChanged; }
    // Only this query is logged, not IsBusy, so a place that is asked for both leaves one entry.
    // The method can be const because the list is held by reference.
    bool IsOpen() const override {
        _visits.push_back(_index);
        return Open;
    }
    bool IsBusy() const override { return Busy; }

    bool Open = true;
    bool Busy = false;

private:
    int _index;
    std::vector<int>& _visits;
    Engine::Event<bool> _openChanged;
    Engine::Event<bool> _busyChanged;
};

class OccupiedGroupArrayTest : public ::testing::Test {
protected:
    // A fixed seed before each test makes the random draws repeatable and independent of which
    // tests ran earlier.
    void SetUp() override { Engine::Random::Shared().Seed(20240601); }

    // Places with the given states; 'f' free, 'b' open but busy, 'c' closed, 'x' closed and busy.
    OccupiedGroupArray<Place*> Make(const char* states) {
        std::vector<Place*> pointers;
        // An empty string gives an empty group. Indexes start at 0 on each call, so places must be
        // empty beforehand or places[i] would no longer be the place with index i.
        for (int i = 0; states[i] != '\0'; ++i) {
            // A deque leaves its elements where they are when it grows at the end, so the pointers
            // collected so far stay valid. A vector could move them.
            Place& place = places.emplace_back(i, visits);
            place.Open = states[i] == 'f' || states[i] == 'b';
            place.Busy = states[i] == 'b' || states[i] == 'x';
            pointers.push_back(&place);
        }
        return OccupiedGroupArray<Place*>(pointers);
    }

    // Declared before places, so the list outlives the places that refer to it.
    std::vector<int> visits;
    std::deque<Place> places;
};

TEST_F(OccupiedGroupArrayTest, OccupiedPointIsTheFirstBusyOneInArrayOrder) {
    struct Case {
        const char* States;
        int Expected; // -1: none
    };
    // A closed place still counts if it is busy: "xffb" gives index 0.
    const Case cases[] = {{"ffbfb", 2}, {"xffb", 0}, {"fcf", -1}, {"", -1}};
    for (const Case& c : cases) {
        places.clear();
        OccupiedGroupArray<Place*> group = Make(c.States);
        Place dummy(99, visits);
        // Starts as a non-null pointer, so the check for nullptr proves that a failed search
        // overwrites it.
        Place* point = &dummy;
        const bool found = group.TryGetOccupiedPoint(point);
        EXPECT_EQ(found, c.Expected >= 0) << c.States;
        EXPECT_EQ(point, c.Expected >= 0 ? &places[static_cast<std::size_t>(c.Expected)] : nullptr) << c.States;
    }
}

TEST_F(OccupiedGroupArrayTest, FreePointIsTheFirstFreeOneFromARandomStartWrappingAround) {
    const char* layouts[] = {"fbcfx", "cccf", "fccc", "bfbfbfbf", "ffff", "cf", "f"};
    for (const char* layout : layouts) {
        places.clear();
        OccupiedGroupArray<Place*> group = Make(layout);
        const int count = static_cast<int>(places.size());
        std::set<int> starts;
        // The longest layout has 8 places. The chance that 200 even draws miss a given start is
        // (7/8)^200, far below one in a billion.
        for (int draw = 0; draw < 200; ++draw) {
            visits.clear();
            Place* point = nullptr;
            const bool found = group.TryGetRandomFreePoint(point);
            // The first entry is read as the start below, which needs a non-empty list.
            ASSERT_FALSE(visits.empty()) << layout;
            const int start = visits.front();
            starts.insert(start);
            // Walk by array index from the start, wrapping, until a free place.
            int expected = -1;
            // In "fbcfx" a start at 1 passes the busy 1 and the closed 2 and ends at 3; a start at
            // 4 wraps round to 0. Every layout here has a free place, so expected is always set
            // before it is used as an index.
            for (int step = 0; step < count; ++step) {
                const int index = (start + step) % count;
                if (layout[index] == 'f') {
                    expected = index;
                    break;
                }
                ASSERT_EQ(visits[static_cast<std::size_t>(step)], index)
                    << layout << ": the search must go by array order from the start";
            }
            ASSERT_TRUE(found) << layout;
            ASSERT_EQ(point, &places[static_cast<std::size_t>(expected)]) << layout << " from start " << start;
        }
        EXPECT_EQ(static_cast<int>(starts.size()), count) << layout << ": every index must come up as a start";
    }
}

TEST_F(OccupiedGroupArrayTest, NoFreePointGivesFalseAndNothing) {
    const char* layouts[] = {"", "b", "c", "x", "bcxb"};
    for (const char* layout : layouts) {
        places.clear();
        OccupiedGroupArray<Place*> group = Make(layout);
        // Repeated so that the search fails from varying starts, not only from one.
        for (int draw = 0; draw < 20; ++draw) {
            visits.clear();
            Place dummy(99, visits);
            Place* point = &dummy;
            EXPECT_FALSE(group.TryGetRandomFreePoint(point)) << layout;
            EXPECT_EQ(point, nullptr) << layout << ": a failed search must clear the out value";
            EXPECT_LE(visits.size(), places.size()) << layout << ": each place is looked at once at most";
        }
    }
}

TEST_F(OccupiedGroupArrayTest, RandomPointIsAnyPlaceBusyOrNot) {
    OccupiedGroupArray<Place*> group = Make("fbcx");
    std::set<Place*> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(group.GetRandomPoint());
    }
    EXPECT_EQ(seen.size(), 4u) << "every place, whatever its state, must be picked sometimes";
    EXPECT_FALSE(seen.contains(nullptr));

    places.clear();
    // An empty group has nothing to draw from and must answer with null.
    EXPECT_EQ(Make("").GetRandomPoint(), nullptr);
}

TEST_F(OccupiedGroupArrayTest, EnumeratesThePlacesInArrayOrder) {
    OccupiedGroupArray<Place*> group = Make("fbc");
    std::vector<Place*> enumerated(group.begin(), group.end());
    ASSERT_EQ(enumerated.size(), 3u);
    for (std::size_t i = 0; i < enumerated.size(); ++i) {
        // Compares addresses, so the group must hand out the places themselves.
        EXPECT_EQ(enumerated[i], &places[i]);
    }
}

} // namespace
