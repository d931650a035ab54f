/*
 * Checks random picks, removal of the last element, two kinds of shuffle and random ranges. Picks
 * are compared with a second generator replaying the same seed, while shuffles are judged by their
 * structure and by how often each order turns up. The two shuffles differ on purpose in these
 * tests: the one for lists yields a single cycle, so no element stays in place, whereas the one
 * for arrays and spans may yield any order, the original included.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <vector>

#include "common/extensions/Extension.h"
#include "common/extensions/ListExtension.h"
#include "common/extensions/RandomExtension.h"
#include "engine/core/Random.h"

namespace {

namespace Extensions = Zelt::Common::Extensions;

class ListExtensionTest : public ::testing::Test {
protected:
    // Shuffles and picks draw from one shared generator; a fixed seed keeps the frequency checks
    // below from failing at random.
    void SetUp() override { Engine::Random::Shared().Seed(99); }
};

// Follows the permutation from 0 and counts the elements reached before coming back.
int CycleLength(const std::vector<int>& permutation) {
    // Expects a non-empty permutation of 0..n-1; with repeated values the walk might never return
    // to 0. For {1, 2, 0} it goes 0, 1, 2, 0 and gives 3, while {1, 0, 2} gives 2 because element
    // 2 is never reached. The do loop takes a step before testing, so {0} gives 1.
    int length = 0;
    int at = 0;
    do {
        at = permutation[static_cast<std::size_t>(at)];
        ++length;
    } while (at != 0);
    return length;
}

TEST_F(ListExtensionTest, RandomElementIsTheOneAtAUniformIndex) {
    const std::vector<int> list{10, 20, 30, 40, 50};
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Engine::Random replay(seed);
        const int index = replay.Range(0, 5);
        Engine::Random::Shared().Seed(seed);
        EXPECT_EQ(Extensions::GetRandom(list), list[static_cast<std::size_t>(index)]) << "seed " << seed;
        // The pick above advanced the shared generator, so it is seeded again to get the same
        // draw.
        Engine::Random::Shared().Seed(seed);
        EXPECT_EQ(Extensions::GetRandomIndex(list), index) << "seed " << seed;
    }
    const std::array<int, 3> array{1, 2, 3};
    const int fromArray = Extensions::GetRandom(array);
    EXPECT_TRUE(fromArray >= 1 && fromArray <= 3);
}

TEST_F(ListExtensionTest, EmptyListGivesNothingAndAMissingListIsRefused) {
    const std::vector<int*> empty;
    // An empty list gives a value-initialised element: a null pointer here, 0 for int below. A
    // caller cannot tell that 0 from a stored one.
    EXPECT_EQ(Extensions::GetRandom(empty), nullptr);
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);

    // Only a null pointer to a list throws; the empty lists above do not.
    const std::vector<int>* missing = nullptr;
    try {
        Extensions::GetRandom(missing);
        FAIL() << "a missing list must throw";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "IList is null or empty");
    }
    const std::vector<int> present{4};
    EXPECT_EQ(Extensions::GetRandom(&present), 4);
}

TEST_F(ListExtensionTest, RemoveLastTakesAwayOnlyTheLastElement) {
    std::vector<int> list{1, 2, 3};
    Extensions::RemoveLast(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    Extensions::RemoveLast(list);
    Extensions::RemoveLast(list);
    EXPECT_TRUE(list.empty());
    // Unlike GetRandom, removal refuses an empty list, where pop_back would be undefined
    // behaviour.
    EXPECT_THROW(Extensions::RemoveLast(list), Engine::ArgumentError);
}

TEST_F(ListExtensionTest, ListShuffleAlwaysMakesASingleCycle) {
    for (int size = 0; size <= 8; ++size) {
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            Engine::Random::Shared().Seed(seed);
            std::vector<int> list(static_cast<std::size_t>(size));
            std::iota(list.begin(), list.end(), 0);
            Extensions::Shuffle(list);
            // Sorting a copy shows that no element was lost or doubled, and it makes the list a
            // valid permutation for CycleLength.
            std::vector<int> sorted = list;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < size; ++i) {
                ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i) << "the shuffle must keep every element";
                // A single element has nowhere else to go, so the check starts at two.
                if (size > 1) {
                    ASSERT_NE(list[static_cast<std::size_t>(i)], i)
                        << "size " << size << ", seed " << seed << ": element " << i << " stayed in place";
                }
            }
            // CycleLength reads element 0 before it tests anything, so an empty list must not
            // reach it.
            if (size > 0) {
                ASSERT_EQ(CycleLength(list), size) << "size " << size << ", seed " << seed;
            }
        }
    }
}

TEST_F(ListExtensionTest, ListShuffleReachesEveryCycleOfTheSize) {
    // Four elements form 3! = 6 different single cycles; each must come up, about equally often.
    std::map<std::vector<int>, int> counts;
    constexpr int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> list{0, 1, 2, 3};
        Extensions::Shuffle(list);
        ++counts[list];
    }
    // Four elements have 24 orders in all; more than 6 keys would mean that some result was not a
    // single cycle.
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Each cycle is expected 6000 / 6 = 1000 times, give or take 1000 / 5 = 200.
        EXPECT_NEAR(count, draws / 6, draws / 6 / 5) << "a cycle came up too rarely or too often";
    }
}

TEST_F(ListExtensionTest, ArrayShuffleMakesEveryOrderEquallyLikely) {
    // Two elements keep their order half of the time.
    int kept = 0;
    // This tells the two shuffles apart: a single-cycle shuffle of two elements always swaps them
    // and would leave kept at 0.
    constexpr int pairDraws = 4000;
    for (int i = 0; i < pairDraws; ++i) {
        std::array<int, 2> pair{0, 1};
        Extensions::Shuffle(pair);
        kept += pair[0] == 0 ? 1 : 0;
    }
    EXPECT_NEAR(kept / static_cast<double>(pairDraws), 0.5, 0.04);

    // Three elements: all 6 orders, the original one included, about equally often.
    std::map<std::array<int, 3>, int> counts;
    constexpr int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        // A raw array is passed by reference; the address check below would fail if a copy were
        // shuffled.
        int raw[3] = {0, 1, 2};
        auto& shuffled = Extensions::Shuffle(raw);
        EXPECT_EQ(&shuffled, &raw) << "the array must be shuffled in place and returned";
        ++counts[{raw[0], raw[1], raw[2]}];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, draws / 6, draws / 6 / 5);
    }
}

TEST_F(ListExtensionTest, ArrayShuffleWorksOnSpansOfAnyStorage) {
    std::vector<int> storage{0, 1, 2, 3, 4, 5};
    const std::span<int> returned = Extensions::Shuffle(std::span<int>(storage));
    // The returned span must view the caller's storage, since a span owns no elements.
    EXPECT_EQ(returned.data(), storage.data());
    std::vector<int> sorted = storage;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ListExtensionTest, RangeRandomsIncludeBothEnds) {
    std::set<int> ints;
    for (int i = 0; i < 300; ++i) {
        // Both ends of the pair can be drawn, unlike Engine::Random::Range, whose upper end is
        // excluded.
        const int value = Extensions::Extension::GetRandom(std::pair{1, 3});
        ASSERT_TRUE(value >= 1 && value <= 3) << value;
        ints.insert(value);
    }
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));

    // The ends of the int range must not overflow.
    std::set<int> top;
    // Adding 1 to the upper end to make it exclusive would overflow at INT_MAX, and INT_MAX itself
    // must still come up.
    for (int i = 0; i < 100; ++i) {
        top.insert(Extensions::Extension::GetRandom(std::pair{INT_MAX - 1, INT_MAX}));
    }
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
    // This range holds 2^32 values, one more than 32 bits can count. Any int is a valid result, so
    // the call only has to complete.
    Extensions::Extension::GetRandom(std::pair{INT_MIN, INT_MAX});
    EXPECT_EQ(Extensions::Extension::GetRandom(std::pair{5, 5}), 5);

    for (int i = 0; i < 300; ++i) {
        const float value = Extensions::Extension::GetRandom(std::pair{0.5f, 1.5f});
        ASSERT_TRUE(value >= 0.5f && value <= 1.5f) << value;
    }
    EXPECT_EQ(Extensions::Extension::GetRandom(std::pair{2.0f, 2.0f}), 2.0f);
}

TEST_F(ListExtensionTest, RandomXYMoreZComparesADrawFromXToYWithZ) {
    struct Case {
        int X, Y, Z;
    };
    // The second row can draw only 0 and is always false, the third only 5 and is always true. The
    // last draws from -10 to 9 and is true from 0 upwards.
    const Case cases[] = {{0, 100, 50}, {0, 1, 0}, {5, 6, 4}, {-10, 10, -1}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Engine::Random replay(seed);
            const bool expected = replay.Range(c.X, c.Y) > c.Z;
            Engine::Random::Shared().Seed(seed);
            EXPECT_EQ(Extensions::RandomExtension::IsRandomXYMoreZ(c.X, c.Y, c.Z), expected)
                << c.X << ", " << c.Y << ", " << c.Z << " with seed " << seed;
        }
    }
    // The upper end is excluded: a draw from [0, 1) is never more than 0.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(Extensions::RandomExtension::IsRandomXYMoreZ(0, 1, 0));
    }
}

} // namespace
