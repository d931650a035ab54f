/*
 * Checks three small core helpers: seeded random numbers, GUID text and log capture. The random
 * and GUID tests draw many values in a loop and collect them in sets, to judge coverage and
 * uniqueness.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Each generator carries its own state, so drawing from them in turn does not disturb either
// sequence.
TEST(Random, SameSeedSameSequence) {
    Engine::Random a(42);
    Engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

TEST(Random, IntRangeExcludesMaxAndFloatRangeIncludesBothEnds) {
    Engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Integer arguments pick the half-open range, so -2 to 3 can give five values; the float
        // call below picks the closed one. Both draw from the same generator.
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen.size(), 5u) << "every value of [-2, 3) should come up in 2000 draws";
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(r.Range(0.5f, 0.5f), 0.5f);
}

TEST(Guid, Version4InLowerCaseText) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string g = Engine::Guid::NewGuid();
        ASSERT_EQ(g.size(), 36u);
        for (std::size_t j = 0; j < g.size(); ++j) {
            // The dashes split the 36 characters into groups of 8, 4, 4, 4 and 12.
            if (j == 8 || j == 13 || j == 18 || j == 23) {
                ASSERT_EQ(g[j], '-') << g;
            } else {
                ASSERT_TRUE((g[j] >= '0' && g[j] <= '9') || (g[j] >= 'a' && g[j] <= 'f')) << g;
            }
        }
        // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth,
        // where the variant bits 10 allow only 8, 9, a or b.
        EXPECT_EQ(g[14], '4') << g;
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Log, CaptureCollectsWarningsAndErrorsInOrder) {
    Engine::LogCapture capture;
    Engine::Log::Warning("first");
    Engine::Log::Error("second");
    Engine::Log::Warning("third");
    ASSERT_EQ(capture.Entries().size(), 3u);
    // Warnings and errors are filtered views that keep logging order, while Entries counts both
    // kinds.
    EXPECT_EQ(capture.Warnings(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"second"}));
}

} // namespace
