/*
 * Combines boosters in groups and checks the resulting values, the events raised on the way and
 * the subscriptions left behind. A folding group adds its active members to a base, a multiplying
 * group forms their product, and a mixed group multiplies the results of one of each. Switching a
 * member raises its event, the group recomputes, and a mixed group above it follows within the
 * same call. Groups only refer to their members, so members are declared first and outlive them.
 */
#include <gtest/gtest.h>
#include <vector>

#include "common/boosters/common/Booster.h"
#include "common/boosters/groups/FoldingBoosterGroup.h"
#include "common/boosters/groups/MixedBoosterGroup.h"
#include "common/boosters/groups/MultiplyBoosterGroup.h"

namespace {

using namespace Zelt::Boosters;
using Zelt::Boosters::Common::Booster;
using Zelt::Boosters::Groups::FoldingBoosterGroup;
using Zelt::Boosters::Groups::MixedBoosterGroup;
using Zelt::Boosters::Groups::MultiplyBoosterGroup;

// Records the values a booster raises for as long as this object lives. The handler captures this,
// so the recorder must not move and must be destroyed before the booster it watches.
struct ValueEvents {
    explicit ValueEvents(IBooster& booster) : _booster(booster) {
        _handle = booster.ValueChanged().Add([this](double v) { Raised.push_back(v); });
    }
    ~ValueEvents() { _booster.ValueChanged().Remove(_handle); }
    std::vector<double> Raised;

private:
    IBooster& _booster;
    Engine::EventHandle _handle;
};

TEST(FoldingBoosterGroup, AddsActiveSharesOnTopOfItsBaseOfOne) {
    Booster a(0.25, true), b(0.25, true), off(5, false); // members outlive their group
    FoldingBoosterGroup group;
    EXPECT_DOUBLE_EQ(group.Value(), 1);
    EXPECT_TRUE(group.IsActive());

    group.Add(a);
    group.Add(b);
    group.Add(off);
    EXPECT_DOUBLE_EQ(group.Value(), 1.5) << "the inactive member must not count";

    // Created after the members were added, so the recalculations caused by Add are not recorded.
    ValueEvents events(group);
    off.SetActive(true);
    a.SetActive(false);
    // With off switched on the sum is 1 + 0.25 + 0.25 + 5 = 6.5, and without a it is 6.25. These
    // numbers are exact in binary, so the vectors can be compared directly.
    EXPECT_EQ(events.Raised, (std::vector<double>{6.5, 6.25}));
}

TEST(FoldingBoosterGroup, SwitchesAGivenBaseOnAndStartsFromIt) {
    Booster base(2, false);
    FoldingBoosterGroup group(base);
    EXPECT_TRUE(base.IsActive());
    // The given booster replaces the built-in base of one; adding to it would have given 3.
    EXPECT_DOUBLE_EQ(group.Value(), 2);
}

TEST(MultiplyBoosterGroup, MultipliesActiveMembersAndIsOneWithoutAny) {
    MultiplyBoosterGroup empty;
    EXPECT_DOUBLE_EQ(empty.Value(), 1);

    Booster two(2, true), three(3, false);
    MultiplyBoosterGroup group(two);
    group.Add(three);
    // Three is a member but inactive, so it leaves the product at 2 instead of turning it into 6.
    EXPECT_DOUBLE_EQ(group.Value(), 2);

    ValueEvents events(group);
    three.SetActive(true);
    EXPECT_DOUBLE_EQ(group.Value(), 6);
    EXPECT_EQ(events.Raised, (std::vector<double>{6}));

    two.SetActive(false);
    three.SetActive(false);
    // A product over no active members is 1, the factor that changes nothing, and not 0.
    EXPECT_DOUBLE_EQ(group.Value(), 1) << "all members off";
}

TEST(BoosterGroups, DuplicatesCountTwiceAndRemovalTakesOneOccurrence) {
    Booster two(2, true);
    MultiplyBoosterGroup product;
    FoldingBoosterGroup sum;
    // The casts give both pointers one common type, which the braced list needs for its element
    // type to be deduced.
    for (IBoosterGroup* group : {static_cast<IBoosterGroup*>(&product), static_cast<IBoosterGroup*>(&sum)}) {
        group->Add(two);
        group->Add(two);
    }
    // Both occurrences count: 2 × 2 = 4 for the product and 1 + 2 + 2 = 5 for the sum.
    EXPECT_DOUBLE_EQ(product.Value(), 4);
    EXPECT_DOUBLE_EQ(sum.Value(), 5);

    product.Remove(two);
    sum.Remove(two);
    EXPECT_DOUBLE_EQ(product.Value(), 2);
    EXPECT_DOUBLE_EQ(sum.Value(), 3);

    two.SetActive(true); // both groups must still follow the remaining occurrence, once
    EXPECT_DOUBLE_EQ(product.Value(), 2);
    // One subscription for each group, not one for each occurrence. A group must therefore keep
    // its handler while an occurrence remains and drop it with the last one.
    EXPECT_EQ(two.ActiveChanged().Count(), 2U);

    product.Remove(two);
    sum.Remove(two);
    EXPECT_DOUBLE_EQ(product.Value(), 1);
    EXPECT_DOUBLE_EQ(sum.Value(), 1);
    EXPECT_EQ(two.ActiveChanged().Count(), 0U);
    EXPECT_EQ(two.ValueChanged().Count(), 0U);
}

TEST(BoosterGroups, RemovingANonMemberChangesNothing) {
    Booster member(2, true), stranger(3, true);
    MultiplyBoosterGroup product(member);
    FoldingBoosterGroup sum;
    ValueEvents productEvents(product);
    ValueEvents sumEvents(sum);

    // The stranger is active and would change either result, so an unchanged value shows that it
    // was never counted.
    product.Remove(stranger);
    sum.Remove(stranger);

    EXPECT_DOUBLE_EQ(product.Value(), 2);
    EXPECT_DOUBLE_EQ(sum.Value(), 1);
    EXPECT_TRUE(productEvents.Raised.empty());
    EXPECT_TRUE(sumEvents.Raised.empty());
}

TEST(BoosterGroups, GroupActiveFlagIsRaisedEveryTimeAndLeavesTheValue) {
    Booster member(2, true);
    MultiplyBoosterGroup product(member);
    FoldingBoosterGroup sum;
    std::vector<bool> raised;
    product.ActiveChanged().Add([&](bool a) { raised.push_back(a); });
    sum.ActiveChanged().Add([&](bool a) { raised.push_back(a); });

    // The repeated false on two different groups still gives two entries. The value comes from the
    // members' flags, so switching the group itself off does not alter it.
    product.SetActive(true);
    product.SetActive(false);
    sum.SetActive(false);

    EXPECT_EQ(raised, (std::vector<bool>{true, false, false}));
    EXPECT_DOUBLE_EQ(product.Value(), 2);
    EXPECT_DOUBLE_EQ(sum.Value(), 1);
}

TEST(BoosterGroups, DestroyedGroupsLeaveTheirMembers) {
    Booster a(2, true), b(3, true);
    {
        MultiplyBoosterGroup product(a);
        product.Add(b);
        FoldingBoosterGroup sum(a);
        sum.Add(b);
        // One handler from the product and one from the sum.
        EXPECT_EQ(a.ValueChanged().Count(), 2U);
    }
    EXPECT_EQ(a.ValueChanged().Count(), 0U);
    EXPECT_EQ(a.ActiveChanged().Count(), 0U);
    EXPECT_EQ(b.ValueChanged().Count(), 0U);
    EXPECT_EQ(b.ActiveChanged().Count(), 0U);
    // Raises the members' events after both groups are gone; a leftover handler would run on a
    // destroyed group.
    a.SetActive(false);
    b.SetActive(false);
}

TEST(MixedBoosterGroup, MultipliesTheFoldedSharesByTheFactors) {
    Booster share(0.5, true), factor(2, true);
    MixedBoosterGroup mixed;
    EXPECT_DOUBLE_EQ(mixed.Value(), 1);
    ValueEvents events(mixed);

    // The inner groups are reached through the mixed group, and a change in either one makes it
    // recompute.
    mixed.FoldingBoosterGroup().Add(share);
    mixed.MultiplyBoosterGroup().Add(factor);

    EXPECT_DOUBLE_EQ(mixed.Value(), 3) << "(1 + 0.5) × 2";
    // The share alone gives 1.5 × 1, then the factor makes it 1.5 × 2 = 3.
    EXPECT_EQ(events.Raised, (std::vector<double>{1.5, 3}));

    // The whole chain settles inside the member's own SetActive call.
    std::vector<double> seenDuringSwitch;
    // Added after the group's own handler, so it reads 1.5 only if the group has already been
    // updated when it runs.
    Engine::EventHandle handle = factor.ActiveChanged().Add([&](bool) { seenDuringSwitch.push_back(mixed.Value()); });
    factor.SetActive(false);
    EXPECT_EQ(seenDuringSwitch, (std::vector<double>{1.5})) << "the mixed group must have recomputed already";
    factor.ActiveChanged().Remove(handle);
}

TEST(MixedBoosterGroup, IsAlwaysActiveAndCannotBeWrittenFromOutside) {
    MixedBoosterGroup mixed;
    std::vector<bool> raised;
    mixed.ActiveChanged().Add([&](bool a) { raised.push_back(a); });

    // Neither write has an effect: the flag stays on, the value still comes from the two inner
    // groups, and no event is raised.
    mixed.SetActive(false);
    mixed.SetValue(7);

    EXPECT_TRUE(mixed.IsActive());
    EXPECT_DOUBLE_EQ(mixed.Value(), 1);
    EXPECT_TRUE(raised.empty());
}

TEST(MixedBoosterGroup, OverGivenGroupsLeavesThemWhenDestroyed) {
    Booster share(1, true), factor(3, true);
    // The share is passed as the base here, so the group's value is the share's 1 and not 1 + 1.
    FoldingBoosterGroup folding(share); // 1
    MultiplyBoosterGroup multiply(factor);
    {
        MixedBoosterGroup mixed(folding, multiply);
        EXPECT_DOUBLE_EQ(mixed.Value(), 3);
        EXPECT_EQ(&mixed.FoldingBoosterGroup(), &folding);
        share.SetActive(true);
        factor.SetActive(false);
        // Share was already on, so writing true keeps the folding group at 1. With the factor off
        // the product is 1, which gives 1 × 1.
        EXPECT_DOUBLE_EQ(mixed.Value(), 1);
    }
    EXPECT_EQ(folding.ValueChanged().Count(), 0U);
    EXPECT_EQ(multiply.ValueChanged().Count(), 0U);
    // The multiplying group still follows its factor and raises its own event, which must no
    // longer lead to the destroyed mixed group.
    factor.SetActive(true);
}

} // namespace
