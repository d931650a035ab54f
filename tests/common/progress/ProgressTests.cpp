/*
 * Checks three counters that fill up towards a target. Two keep their own amount and target; the
 * third watches a currency and a target owned by the caller and checks itself again when either
 * changes. Journals turn the events into lines of text, so one comparison covers their values,
 * number and order. They subscribe after the counter is built, so nothing raised during
 * construction is recorded.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "common/currency/IntCurrency.h"
#include "common/progress/DoubleProgress.h"
#include "common/progress/IntChangeableProgress.h"
#include "common/progress/IntProgress.h"
#include "common/values/IntValue.h"
#include "engine/core/Errors.h"

namespace {

using Zelt::Common::Currency::IntCurrency;
using Zelt::Common::Progress::DoubleProgress;
using Zelt::Common::Progress::IntChangeableProgress;
using Zelt::Common::Progress::IntProgress;
using Zelt::Common::Values::IntValue;

// Records the events of a progress counter as text, in the order they were raised.
struct Journal {
    std::vector<std::string> Lines;
    // Takes doubles so that the int counters can use it too; their numbers widen without loss.
    void Changed(double current, double target) {
        Lines.push_back("Changed(" + Number(current) + ", " + Number(target) + ")");
    }
    void Full(const char* name, bool full) {
        Lines.push_back(std::string(name) + "(" + (full ? "true" : "false") + ")");
    }
    static std::string Number(double v) {
        // std::to_string writes six decimals, so 100 arrives as "100.000000". Cutting the zeros
        // stops at the point, which leaves "100." and then "100"; 0.25 keeps its digits.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
        return s;
    }
};

using Lines = std::vector<std::string>;

struct DoubleProgressJournal : Journal {
    // The handlers capture this and are never removed, so the counter must not raise anything once
    // the journal is gone.
    explicit DoubleProgressJournal(DoubleProgress& progress) {
        progress.Changed().Add([this](double c, double t) { Changed(c, t); });
        progress.Fulled().Add([this](bool full) { Full("Fulled", full); });
    }
};

TEST(DoubleProgress, StopsAtTheTargetUnlessOverflowIsAllowed) {
    DoubleProgress capped(0, 100, false);
    DoubleProgressJournal cappedJournal(capped);
    capped.Add(150);
    EXPECT_DOUBLE_EQ(capped.Current(), 100);
    EXPECT_TRUE(capped.IsFull());
    // Changed comes before Fulled and already carries the cut amount of 100, not 150.
    EXPECT_EQ(cappedJournal.Lines, (Lines{"Changed(100, 100)", "Fulled(true)"}));

    DoubleProgress overflowing(0, 100, true);
    DoubleProgressJournal overflowingJournal(overflowing);
    overflowing.Add(150);
    EXPECT_DOUBLE_EQ(overflowing.Current(), 150);
    EXPECT_TRUE(overflowing.IsFull());
    EXPECT_EQ(overflowingJournal.Lines, (Lines{"Changed(150, 100)", "Fulled(true)"}));
    EXPECT_DOUBLE_EQ(overflowing.GetLeft(), 0) << "a full counter has nothing left, even past the target";
}

TEST(DoubleProgress, ChecksOnEveryWriteAndRaisesFulledOnlyOnAChange) {
    DoubleProgress progress(20, 100, false);
    DoubleProgressJournal journal(progress);

    progress.SetCurrent(70);
    EXPECT_DOUBLE_EQ(progress.GetLeft(), 30);
    progress.SetTarget(50); // now full, cut back to the new target
    progress.Add(0);        // no change, still checked
    progress.Set(10, 40);   // no longer full
    progress.SetTarget(40); // no change

    // Five writes give seven lines. Each write raises Changed; Fulled joins in only at the cut
    // from 70 to 50 and at the move to 10 of 40, where the flag flips.
    EXPECT_EQ(journal.Lines, (Lines{"Changed(70, 100)", "Changed(50, 50)", "Fulled(true)", "Changed(50, 50)",
                                    "Changed(10, 40)", "Fulled(false)", "Changed(10, 40)"}));
    EXPECT_EQ(progress.GetValues(), (std::pair<double, double>{10, 40}));
}

TEST(DoubleProgress, ConstructionChecksTheStartingAmount) {
    DoubleProgress progress(150, 100, false);
    EXPECT_DOUBLE_EQ(progress.Current(), 100);
    EXPECT_TRUE(progress.IsFull());
}

TEST(DoubleProgress, ResetEmptiesItAndClearsTheFullFlag) {
    DoubleProgress progress(100, 100, false);
    DoubleProgressJournal journal(progress);

    progress.Reset();
    EXPECT_DOUBLE_EQ(progress.Current(), 0);
    EXPECT_FALSE(progress.IsFull());
    // Resetting an empty counter still raises Changed, but no second Fulled(false).
    progress.Reset();

    EXPECT_EQ(journal.Lines, (Lines{"Changed(0, 100)", "Fulled(false)", "Changed(0, 100)"}));
}

TEST(IntProgress, StaysFullUntilResetEvenWhenTheCountFalls) {
    IntProgress progress(0, 3);
    std::vector<bool> fulled;
    progress.Fulled().Add([&](bool full) { fulled.push_back(full); });

    progress.Add(5);
    EXPECT_EQ(progress.Current(), 3);
    EXPECT_TRUE(progress.IsFull());

    // 3 − 10 would be −7; the count is held at 0.
    progress.Add(-10);
    EXPECT_EQ(progress.Current(), 0);
    EXPECT_TRUE(progress.IsFull()) << "only Reset clears the flag";

    progress.Add(3); // reaches the target again while still full: no second event
    progress.Reset();
    EXPECT_FALSE(progress.IsFull());
    EXPECT_EQ(progress.Current(), 0);
    // After the reset 1 + 2 reaches 3 again, and this time the event is raised because the flag
    // had been cleared.
    progress.Add(1);
    progress.Add(2);

    EXPECT_EQ(fulled, (std::vector<bool>{true, false, true}));
}

TEST(IntProgress, ReachingTheTargetExactlyMakesItFull) {
    IntProgress empty(0, 0);
    EXPECT_TRUE(empty.IsFull()) << "a target of 0 is reached at construction";

    IntProgress progress(1, 3);
    // 2 of 3 is not yet full; the next step meets the target exactly, without going past it.
    progress.Add(1);
    EXPECT_FALSE(progress.IsFull());
    progress.Add(1);
    EXPECT_TRUE(progress.IsFull());
    EXPECT_EQ(progress.Target(), 3);
}

TEST(IntProgress, RefusesATargetBelowZero) { EXPECT_THROW(IntProgress(0, -1), Engine::ArgumentError); }

struct ChangeableJournal : Journal {
    template <typename T>
    explicit ChangeableJournal(IntChangeableProgress<T>& progress) {
        // The handler takes ints, as this counter raises them, and Changed widens them to double.
        progress.Changed().Add([this](int c, int t) { Changed(c, t); });
        progress.FullChanged().Add([this](bool full) { Full("FullChanged", full); });
    }
};

TEST(IntChangeableProgress, CutsAnOverfullCurrencyBackThroughANestedCheck) {
    IntCurrency current(0);
    IntValue target(10);
    IntChangeableProgress<IntValue> progress(current, target, false);
    ChangeableJournal journal(progress);
    std::vector<int> added;
    current.Added().Add([&](int amount) { added.push_back(amount); });

    // The currency first goes to 15. The check finds it over 10 and sets it back, which raises the
    // currency's own change event and runs a second check inside the first. The inner one reports
    // 10 and full, and the outer one then reports 10 once more.
    progress.Add(15);

    EXPECT_EQ(current.Value(), 10);
    EXPECT_TRUE(progress.IsFull());
    // Setting the currency back runs the inner check first; the outer one then finds it full already.
    EXPECT_EQ(journal.Lines, (Lines{"Changed(10, 10)", "FullChanged(true)", "Changed(10, 10)"}));
    // The cut from 15 to 10 is not an Add, so the listener sees the full 15 and no correction.
    EXPECT_EQ(added, (std::vector<int>{15})) << "Add goes through the currency's own Add";
    EXPECT_EQ(progress.GetValues(), (std::pair<int, int>{10, 10}));
}

TEST(IntChangeableProgress, FollowsTheTargetBothWays) {
    IntCurrency current(8);
    IntValue target(10);
    IntChangeableProgress<IntValue> progress(current, target, false);
    ChangeableJournal journal(progress);

    target.Set(6);  // below the amount: full, and the amount is cut to 6
    // Raising the target does not bring back what was cut: the amount stays 6, not 8. Nothing is
    // cut this time, so there is one Changed line instead of two.
    target.Set(12); // no longer full

    EXPECT_EQ(current.Value(), 6);
    EXPECT_FALSE(progress.IsFull());
    EXPECT_EQ(journal.Lines,
              (Lines{"Changed(6, 6)", "FullChanged(true)", "Changed(6, 6)", "Changed(6, 12)", "FullChanged(false)"}));
}

TEST(IntChangeableProgress, WithOverflowKeepsTheWholeAmount) {
    IntCurrency current(0);
    IntValue target(10);
    IntChangeableProgress<IntValue> progress(current, target, true);
    ChangeableJournal journal(progress);

    progress.Add(15);

    EXPECT_EQ(progress.Current().Value(), 15);
    EXPECT_TRUE(progress.IsFull());
    // No cut means no nested check, hence a single Changed line with the amount above the target.
    EXPECT_EQ(journal.Lines, (Lines{"Changed(15, 10)", "FullChanged(true)"}));
}

TEST(IntChangeableProgress, ConstructionCutsAnOverfullStartingAmount) {
    IntCurrency current(15);
    IntValue target(10);
    IntChangeableProgress<IntValue> progress(current, target, false);
    // The cut is written into the caller's own currency, so building a counter can change the
    // amount others read.
    EXPECT_EQ(current.Value(), 10);
    EXPECT_TRUE(progress.IsFull());
    // The same address shows that the counter refers to the caller's target and keeps no copy.
    EXPECT_EQ(&progress.Target(), &target);
}

TEST(IntChangeableProgress, RefusesANegativeAmountAndUnsubscribesWhenDestroyed) {
    IntCurrency current(0);
    IntValue target(10);
    {
        IntChangeableProgress<IntValue> progress(current, target, false);
        EXPECT_THROW(progress.Add(-1), Engine::ArgumentError);
        // The amount is refused before the currency is touched.
        EXPECT_EQ(current.Value(), 0);
        EXPECT_EQ(current.ValueChanged().Count(), 1U);
        EXPECT_EQ(target.ValueChanged().Count(), 1U);
    }
    EXPECT_EQ(current.ValueChanged().Count(), 0U);
    EXPECT_EQ(target.ValueChanged().Count(), 0U);
    // These changes would call into the destroyed counter if either subscription had been left
    // behind.
    current.Add(20);
    target.Set(1);
}

} // namespace
