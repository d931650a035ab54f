/*
 * Drives a Level through upgrades, worsening, direct writes and changes of its maximum, and
 * compares both the resulting value and the list of raised events. Writes to the level raise an
 * event even without a change, while a new maximum raises one just when it pulls the level down.
 */
#include <gtest/gtest.h>
#include <vector>

#include "common/upgrade/Level.h"

namespace {

using Zelt::Common::Upgrade::Level;

// Records the values raised while it lives. Its handler captures this and its destructor uses the
// level, so it must be declared after the Level and not be moved or copied.
struct LevelEvents {
    explicit LevelEvents(Level& level) : _level(level) {
        _handle = _level.ValueChanged().Add([this](int value) { Raised.push_back(value); });
    }
    ~LevelEvents() { _level.ValueChanged().Remove(_handle); }
    std::vector<int> Raised;

private:
    Level& _level;
    Engine::EventHandle _handle;
};

TEST(Level, StaysWithinZeroAndTheMaximumWhenUpgradedAndWorsened) {
    // 3 + 4 is cut to 5 and 5 - 9 is lifted to 0; the events carry these limited values.
    Level level(3, 5);
    LevelEvents events(level);

    level.Upgrade(4);
    EXPECT_EQ(level.Value(), 5) << "an upgrade past the maximum stops at the maximum";
    EXPECT_TRUE(level.IsMax());

    level.Worsen(9);
    EXPECT_EQ(level.Value(), 0) << "worsening never goes below 0";
    EXPECT_FALSE(level.IsMax());

    EXPECT_EQ(events.Raised, (std::vector<int>{5, 0}));
}

TEST(Level, ConstructionClampsToTheMaximumButSetHasNoLowerBound) {
    Level above(9, 5);
    EXPECT_EQ(above.Value(), 5);

    Level level(2, 5);
    level.Set(-3);
    EXPECT_EQ(level.Value(), -3) << "Set keeps only the upper bound";
}

TEST(Level, RaisesOnEveryWriteAlsoWithoutChange) {
    Level level(5, 5);
    LevelEvents events(level);

    level.Set(5);
    level.Upgrade(1); // already at the maximum
    level.Worsen(0);
    level.Set(0);
    level.Worsen(1); // already at 0

    EXPECT_EQ(events.Raised, (std::vector<int>{5, 5, 5, 0, 0}));
}

TEST(Level, LoweringTheMaximumPullsTheLevelDownButRaisingItChangesNothing) {
    Level level(5, 5);
    LevelEvents events(level);

    level.MaxValue().Set(2);
    EXPECT_EQ(level.Value(), 2);
    EXPECT_TRUE(level.IsMax());

    level.MaxValue().Set(8);
    EXPECT_EQ(level.Value(), 2) << "a raised maximum must leave the level alone";
    EXPECT_FALSE(level.IsMax());

    level.MaxValue().Set(2); // equal to the level: not below it
    EXPECT_EQ(events.Raised, (std::vector<int>{2})) << "only the lowering below the level is an event";
}

} // namespace
