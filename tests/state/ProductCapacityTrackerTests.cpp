/*
 * Checks the running totals of stock and places that a product keeps over its shelves. The first
 * test feeds shelf counters to a tracker by hand and follows each change through its event; the
 * second lets BusinessState wire shelves to products and reads the totals from there. A tracker
 * listens to the counters it was given, so later changes to them move the sums without another
 * call.
 */
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "state/BusinessState.h"
#include "state/ProductCapacityTracker.h"
#include "state/ShelfProductsCounter.h"
#include "support/state/StateTestSupport.h"

namespace {

using namespace Game::Core;

using Change = std::pair<int, int>;

TEST(ProductCapacityTracker, SumsItsShelvesAndWhatIsCarriedAbout) {
    ShelfProductsCounter first;
    ShelfProductsCounter second;
    // The counters are filled before they are added, so Add has to take up values that are already
    // there.
    first.Current().Set(2);
    first.MaxValue().Set(5);
    second.Current().Set(1);
    second.MaxValue().Set(4);

    ProductCapacityTracker tracker;
    std::vector<Change> changes;
    tracker.Changed().Add([&](int current, int maximum) { changes.emplace_back(current, maximum); });
    tracker.Add(first);
    EXPECT_EQ(changes.back(), (Change{2, 5})) << "adding a shelf reports the new sums";
    tracker.Add(second);
    EXPECT_EQ(changes.back(), (Change{3, 9}));

    // Emptied so that the next comparison proves exactly one event for one picked-up product.
    changes.clear();
    tracker.AddCurrent();
    EXPECT_EQ(changes, (std::vector<Change>{{4, 9}})) << "a product picked up from a rack counts";
    // The second shelf goes from 4 places to 6, so the maximum rises from 9 to 11.
    second.MaxValue().Set(6);
    EXPECT_EQ(changes.back(), (Change{4, 11})) << "the maximum reports the present current";
    // The first shelf drops to 0, then the carried product is taken off: 4 − 2 − 1 = 1, the one
    // still on the second shelf.
    first.Current().Add(-2);
    tracker.RemoveCurrent();
    EXPECT_EQ(changes.back(), (Change{1, 11}));
    EXPECT_EQ(tracker.Current().Value(), 1);
    EXPECT_EQ(tracker.MaxValue().Value(), 11);
    EXPECT_FALSE(tracker.IsFull());

    first.Current().Set(10);
    EXPECT_TRUE(tracker.IsFull()) << "11 of 11";
}

TEST(ProductCapacityTracker, AProductTracksEveryShelfOfItsKind) {
    BusinessStateData data;
    // The last number of each record is the stock on the shelf, 4 and 3, and both shelves hold
    // product 1.
    data.Shelves.Content = {ShelfStateData{11, true, 50.0, 4}, ShelfStateData{13, true, 200.0, 3}};
    BusinessState business(StateTests::SmallStore(), data);
    ProductCapacityTracker& tracker = business.Products().GetItem(1)->CapacityTracker();
    EXPECT_EQ(tracker.Current().Value(), 7) << "shelves 11 and 13 hold product 1";
    EXPECT_EQ(tracker.MaxValue().Value(), 0) << "the world sets the shelves' places";

    business.Shelves().GetItem(11)->ProductsCounter().MaxValue().Set(8);
    business.Shelves().GetItem(13)->ProductsCounter().MaxValue().Set(8);
    EXPECT_EQ(tracker.MaxValue().Value(), 16);
    EXPECT_EQ(business.Products().GetItem(2)->CapacityTracker().MaxValue().Value(), 0)
        << "another product's shelves do not count";
}

} // namespace
