#include <climits>
#include <gtest/gtest.h>
#include <vector>

#include "core/UniqueIdGenerator.h"
#include "core/ZeltMath.h"
#include "core/ZeltUniqueId.h"

namespace {

using Zelt::Common::UniqueIdGenerator;

class UniqueIds : public ::testing::Test {
protected:
    // The counter is process-wide: put back what the test found.
    void SetUp() override { _saved = UniqueIdGenerator::LastUniqueId(); }
    void TearDown() override { UniqueIdGenerator restore(_saved); }

private:
    int _saved = 0;
};

TEST_F(UniqueIds, GeneratorContinuesFromTheSavedValue) {
    struct Case {
        int saved;
        std::vector<int> ids;
        int lastAfterwards;
    };
    const Case cases[] = {
        {0, {1, 2, 3}, 4},  // nothing saved yet
        {57, {57, 58}, 59}, // the saved value is the next id
        {1, {1}, 2},
        {INT_MAX, {INT_MAX}, INT_MIN}, // wraps instead of overflowing
    };
    for (const Case& c : cases) {
        UniqueIdGenerator generator(c.saved);
        std::vector<int> ids;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            ids.push_back(UniqueIdGenerator::GenerateUniqueId());
        }
        EXPECT_EQ(ids, c.ids) << "starting from the saved value " << c.saved;
        EXPECT_EQ(UniqueIdGenerator::LastUniqueId(), c.lastAfterwards) << "the value to save after " << c.saved;
    }
}

TEST(ZeltUniqueId, HandsOutSuccessivePositiveIds) {
    // The counter only grows within a run; other tests may have drawn from it already.
    const int first = Zelt::Common::ZeltUniqueId::GetId();
    const int second = Zelt::Common::ZeltUniqueId::GetId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
}

TEST(ZeltMath, SumOfNNaturalNumbers) {
    struct Case {
        long long last;
        long long sum;
    };
    const Case cases[] = {
        {4, 10},
        {-3, 0},
        {0, 0},
        {1, 1},
        {LLONG_MIN, 0},
        {1000000, 500000500000LL},
        // The largest inputs whose sums fit: a naive last * (last + 1) would overflow first.
        {4294967294LL, 9223372030412324865LL},
        {4294967295LL, 9223372034707292160LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zelt::Common::ZeltMath::SumOfNNaturalNumbers(c.last), c.sum) << "sum of 1.." << c.last;
    }
}

} // namespace
