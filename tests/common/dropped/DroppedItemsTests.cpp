/*
 * Checks a weighted random collection in which the items lie end to end on a line, each covering
 * as many draws as its weight. The items belong to the fixture and the collection only follows
 * their events, so changing or removing an item directly must restack the rest. Most tests compare
 * start weights and then call ExpectPicks, which predicts each pick by replaying the shared random
 * generator from the same seed. The last test checks the resulting frequencies instead.
 */
#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "common/dropped/DroppedItems.h"
#include "engine/core/Random.h"

namespace {

using Zelt::Common::Dropped::DroppedItem;
using Zelt::Common::Dropped::DroppedItems;

class DroppedItemsTest : public ::testing::Test {
protected:
    // The shared generator is global state; seeding it here makes each test independent of the
    // ones run before it.
    void SetUp() override { Engine::Random::Shared().Seed(7); }

    DroppedItem<std::string>& Make(const std::string& name, int weight) { return items.emplace_back(name, weight); }

    // Draws with many seeds; for each, replays the generator to learn the r that GetRandom
    // drew from [0, total) and checks the item against the expected one for that r.
    // Returns the values of r seen.
    std::set<int> ExpectPicks(const DroppedItems<std::string>& collection, int total,
                              const std::vector<std::string>& itemForR) {
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            // Same seed, same first number. This holds only while GetRandom makes a single
            // Range(0, total) draw before choosing; another draw or other bounds would break the
            // prediction.
            Engine::Random replay(seed);
            const int r = replay.Range(0, total);
            Engine::Random::Shared().Seed(seed);
            const std::string picked = collection.GetRandom();
            // itemForR needs one entry for each r, so its length has to equal total.
            EXPECT_EQ(picked, itemForR[static_cast<std::size_t>(r)]) << "r = " << r << " (seed " << seed << ")";
            seen.insert(r);
        }
        return seen;
    }

    static std::vector<int> StartWeights(const DroppedItems<std::string>& collection) {
        std::vector<int> starts;
        for (const DroppedItem<std::string>& item : collection) {
            starts.push_back(item.StartWeight());
        }
        return starts;
    }

    static std::vector<int> Indices(const DroppedItems<std::string>& collection) {
        std::vector<int> indices;
        for (const DroppedItem<std::string>& item : collection) {
            indices.push_back(item.Index());
        }
        return indices;
    }

    // A deque keeps references to its elements valid when more are appended. The references
    // returned by Make rely on this, which a vector would break when it grows.
    std::deque<DroppedItem<std::string>> items;
};

TEST_F(DroppedItemsTest, EachItemCoversItsWeightOfTheDraw) {
    DroppedItems<std::string> collection;
    collection.Add(Make("light", 1));
    collection.Add(Make("heavy", 3));
    // "light" covers [0, 1) and "heavy" covers [1, 4), so draws 1, 2 and 3 all give "heavy".
    EXPECT_EQ(StartWeights(collection), (std::vector<int>{0, 1}));
    EXPECT_EQ(Indices(collection), (std::vector<int>{0, 1}));
    const std::set<int> seen = ExpectPicks(collection, 4, {"light", "heavy", "heavy", "heavy"});
    EXPECT_EQ(seen.size(), 4u) << "every draw 0..3 must have been tried";
}

TEST_F(DroppedItemsTest, RemovalRestacksTheItemsAfterIt) {
    struct Case {
        const char* Name;
        int Removed;
        std::vector<int> Starts;
        std::vector<std::string> ItemForR;
    };
    // Weights 1, 3, 2 named a, b, c.
    const Case cases[] = {
        {"first", 0, {0, 3}, {"b", "b", "b", "c", "c"}},
        {"middle", 1, {0, 1}, {"a", "c", "c"}},
        {"last", 2, {0, 1}, {"a", "b", "b", "b"}},
    };
    for (const Case& c : cases) {
        // The previous round's collection went out of scope at the end of that round, so these
        // items are no longer followed when they are destroyed.
        items.clear();
        DroppedItems<std::string> collection;
        collection.Add(Make("a", 1));
        collection.Add(Make("b", 3));
        collection.Add(Make("c", 2));
        DroppedItem<std::string>& removed = items[static_cast<std::size_t>(c.Removed)];
        // The item is told to go, not the collection, which has to learn of it through the item's
        // Removed event. Without "a", "b" moves from 1 to 0 and "c" from 4 to 3.
        removed.Remove();
        EXPECT_EQ(collection.Count(), 2) << c.Name;
        EXPECT_EQ(StartWeights(collection), c.Starts) << c.Name;
        EXPECT_EQ(Indices(collection), (std::vector<int>{0, 1})) << c.Name << ": indices must be renumbered";
        ExpectPicks(collection, static_cast<int>(c.ItemForR.size()), c.ItemForR);
        // The removal is handled while Removed is being raised, so the collection has to
        // unsubscribe from inside that very event.
        EXPECT_EQ(removed.Removed().Count(), 0u) << c.Name << ": a removed item must be let go";
        removed.SetWeight(50); // no longer ours: must change nothing
        EXPECT_EQ(StartWeights(collection), c.Starts) << c.Name;
    }
}

TEST_F(DroppedItemsTest, WeightChangeMovesTheLaterItems) {
    DroppedItems<std::string> collection;
    collection.Add(Make("a", 1));
    DroppedItem<std::string>& b = Make("b", 3);
    collection.Add(b);
    collection.Add(Make("c", 2));
    // "b" now ends at 2 instead of 4, so "c" must move from 4 to 2 while "a" and "b" keep their
    // starts.
    b.SetWeight(1);
    EXPECT_EQ(StartWeights(collection), (std::vector<int>{0, 1, 2}));
    ExpectPicks(collection, 4, {"a", "b", "c", "c"});

    // A weight of 0 is never picked.
    b.SetWeight(0);
    // The range of "b" is now [1, 1), which no draw falls into; "c" starts at 1 as well and the
    // total drops to 3.
    ExpectPicks(collection, 3, {"a", "c", "c"});
}

TEST_F(DroppedItemsTest, RemovingTheLastItemRaisesClearedAndTheCollectionCanBeReused) {
    DroppedItems<std::string> collection;
    int cleared = 0;
    // By the time the handler runs the item is already gone, so it sees a count of 0 and could add
    // new items.
    const Engine::EventHandle handle = collection.Cleared().Add([&](DroppedItems<std::string>& sender) {
        EXPECT_EQ(&sender, &collection);
        EXPECT_EQ(sender.Count(), 0);
        ++cleared;
    });
    DroppedItem<std::string>& only = Make("only", 5);
    collection.Add(only);
    only.Remove();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(collection.GetRandom(), "") << "an empty collection gives nothing";

    collection.Add(Make("again", 2));
    // The old total was 5; had it been kept, the new item would start at 5 and draws below that
    // would find nothing.
    EXPECT_EQ(StartWeights(collection), (std::vector<int>{0})) << "a cleared collection must start from 0 again";
    ExpectPicks(collection, 2, {"again", "again"});
    collection.Cleared().Remove(handle);
}

TEST_F(DroppedItemsTest, DestroyedCollectionLetsGoOfItsItems) {
    // The item lives in the fixture and outlives the collection, so the collection must
    // unsubscribe from both events in its destructor.
    DroppedItem<std::string>& item = Make("kept", 1);
    {
        DroppedItems<std::string> collection;
        collection.Add(item);
        EXPECT_EQ(item.WeightChanged().Count(), 1u);
    }
    EXPECT_EQ(item.WeightChanged().Count(), 0u);
    EXPECT_EQ(item.Removed().Count(), 0u);
    item.SetWeight(2); // must not reach the destroyed collection
    item.Remove();
}

TEST_F(DroppedItemsTest, PicksFollowTheWeights) {
    DroppedItems<std::string> collection;
    collection.Add(Make("a", 1));
    collection.Add(Make("b", 3));
    int b = 0;
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        b += collection.GetRandom() == "b" ? 1 : 0;
    }
    // The expected share is 3 / 4. With 4000 draws the standard deviation is about 0.007, so 0.03
    // leaves ample room, and the fixed seed makes the result repeatable.
    EXPECT_NEAR(b / static_cast<double>(draws), 0.75, 0.03);
}

} // namespace
