/*
 * Exercises ItemCollection and the dictionary inside it: lookup by id, iteration order, repeated
 * ids and the stability of item addresses. Small derived classes fill the collection, and the
 * tests then read it through its public interface. Pointers returned by lookups refer to the
 * stored items themselves, so several tests compare addresses rather than contents.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "common/ItemCollection.h"
#include "common/Openable.h"
#include "engine/core/Errors.h"

namespace {

// Collections are filled by their derived classes; these expose the dictionary for the tests.
class NameCollection : public Zelt::ItemCollection<std::string> {
public:
    // Handing out a reference lets a test change the same dictionary that lookups and iteration
    // read.
    Dictionary& Items() { return _items; }
};

// State objects hold events, so they can be neither copied nor moved.
class OpenableCollection : public Zelt::ItemCollection<Zelt::Common::Openable> {
public:
    // The arguments after the id build the item in its final place, which is what a type without
    // copy or move requires.
    Zelt::Common::Openable& Add(int id, bool isOpen) { return _items.Add(id, isOpen); }
};

// Iterates through a const reference, so the const iterators are covered too. The names are
// copied, so the result does not depend on later changes to the collection.
std::vector<std::string> Enumerate(const NameCollection& collection) {
    std::vector<std::string> names;
    for (const std::string& name : collection) {
        names.push_back(name);
    }
    return names;
}

TEST(ItemCollection, LooksItemsUpByIdAndReportsMissingOnes) {
    NameCollection collection;
    collection.Items().Add(7, "seven");
    collection.Items().Add(2, "two");

    // ASSERT stops the test here on failure, because the next line dereferences the result.
    ASSERT_NE(collection.GetItem(7), nullptr);
    EXPECT_EQ(*collection.GetItem(7), "seven");
    EXPECT_EQ(collection.GetItem(3), nullptr) << "an unknown id must give nothing";
    EXPECT_EQ(collection.Count(), 2);

    std::string* item = nullptr;
    EXPECT_TRUE(collection.TryGetItem(2, item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(*item, "two");

    // The pointer still refers to "two" from the successful call, so finding null afterwards
    // proves that the failing call wrote to it.
    EXPECT_FALSE(collection.TryGetItem(3, item));
    EXPECT_EQ(item, nullptr) << "a failed TryGetItem must clear the out value";

    const NameCollection& readOnly = collection;
    const std::string* constItem = nullptr;
    EXPECT_TRUE(readOnly.TryGetItem(7, constItem));
    // Comparing addresses shows that const and non-const access reach the same stored item, not
    // equal copies.
    EXPECT_EQ(readOnly.GetItem(2), collection.GetItem(2));
}

TEST(ItemCollection, EnumeratesInInsertionOrderAlsoAfterRemovals) {
    NameCollection collection;
    collection.Items().Add(5, "five");
    collection.Items().Add(1, "one");
    collection.Items().Add(3, "three");
    EXPECT_EQ(Enumerate(collection), (std::vector<std::string>{"five", "one", "three"}))
        << "items must come in the order they were added, not by id";

    // The removed item sits in the middle, so both of its neighbours must stay linked in order.
    EXPECT_TRUE(collection.Items().Remove(1));
    EXPECT_FALSE(collection.Items().Remove(1)) << "removing twice must report the second as missing";
    // Id 0 is an ordinary id. It goes to the end although it is the smallest, and it does not fill
    // the gap left by id 1.
    collection.Items().Add(0, "zero");
    EXPECT_EQ(Enumerate(collection), (std::vector<std::string>{"five", "three", "zero"}));
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_EQ(collection.GetItem(1), nullptr);

    collection.Items().Clear();
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_TRUE(Enumerate(collection).empty());
}

TEST(ItemCollection, RefusesARepeatedIdAndKeepsTheFirstItem) {
    NameCollection collection;
    collection.Items().Add(4, "first");
    // The two ways of adding report a repeated id differently: Add throws, while TryAdd returns
    // null. Neither replaces the stored item.
    EXPECT_THROW(collection.Items().Add(4, "second"), Engine::ArgumentError);
    EXPECT_EQ(collection.Items().TryAdd(4, "third"), nullptr);
    EXPECT_EQ(*collection.GetItem(4), "first");
    EXPECT_EQ(collection.Count(), 1) << "a refused item must not be counted or enumerated";
    EXPECT_EQ(Enumerate(collection).size(), 1u);
}

TEST(ItemCollection, HoldsItemsThatCannotMoveAndKeepsTheirAddresses) {
    OpenableCollection collection;
    Zelt::Common::Openable& first = collection.Add(10, false);
    // Adds 49 more items, ids 11 to 59. A container that relocated its items while growing would
    // leave the reference to id 10 dangling.
    for (int id = 11; id < 60; ++id) {
        collection.Add(id, id % 2 == 0);
    }
    EXPECT_EQ(collection.GetItem(10), &first) << "adding more items must not move earlier ones";

    // Id 10 was added closed, so only the even ids of the loop count: (58 - 12) / 2 + 1 = 24.
    int open = 0;
    for (const Zelt::Common::Openable& item : collection) {
        open += item.IsOpen() ? 1 : 0;
    }
    EXPECT_EQ(open, 24) << "ids 12, 14, ... 58 were added open";

    // Changing an item through the collection changes the one that was added.
    collection.GetItem(10)->SetIsOpen(true);
    EXPECT_TRUE(first.IsOpen());
}

TEST(ItemCollection, DictionaryMovesWithItsItemsInPlace) {
    Zelt::ItemCollection<std::unique_ptr<int>>::Dictionary source;
    source.Add(1, std::make_unique<int>(10));
    source.Add(2, std::make_unique<int>(20));
    // Points at the stored unique_ptr, not at the int it owns. The int would keep its address even
    // if the unique_ptr were moved elsewhere, so comparing that would prove nothing.
    const std::unique_ptr<int>* before = source.Find(2);

    auto moved = std::move(source);
    EXPECT_EQ(moved.Find(2), before) << "a moved dictionary must keep its items where they were";
    std::vector<int> values;
    // Iterating the moved dictionary checks that the insertion order came along with the items.
    for (const std::unique_ptr<int>& value : moved) {
        values.push_back(*value);
    }
    EXPECT_EQ(values, (std::vector<int>{10, 20}));
}

} // namespace
