// Collections: growth by limit and delta, ownership on remove and destruction, and the
// sorted collection's placement by key and refusal of equal keys.
#include <gtest/gtest.h>

#include <memory>

#include "platform/objects/collection.h"
#include "platform/objects/sortedcollection.h"

using objects::TCollection;
using objects::TObject;

namespace {

// Counts how many of its kind are alive, to see who destroys what.
struct Item : TObject {
    // The counter belongs to the test and must outlive the item, because the destructor writes to
    // it.
    explicit Item(int k, int* alive) : key(k), alive(alive) { ++*alive; }
    ~Item() override { --*alive; }
    int key;
    int* alive;
};

struct Items : objects::TSortedCollectionOf<Item> {
    using TSortedCollectionOf::TSortedCollectionOf;
    objects::StreamType streamType() const override { return objects::NOSTREAMTYPE; }
    // The sign gives the order and zero means equal keys. The subtraction suits the small keys
    // used here; keys far apart could overflow an int.
    int compareItems(const Item& a, const Item& b) const override { return a.key - b.key; }
};

std::vector<int> keys(const Items& items) {
    std::vector<int> k;
    // forEach visits the items in stored order, so the result shows their placement.
    items.forEach([&](const Item& i) { k.push_back(i.key); });
    return k;
}

}  // namespace

TEST(Collection, GrowsByDeltaUpToTheMaximum) {
    int alive = 0;
    TCollection c(2, 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.insert(new Item(i, &alive)));
    EXPECT_EQ(c.getLimit(), 5);

    TCollection fixed(1, 0);
    ASSERT_TRUE(fixed.insert(new Item(0, &alive)));
    Item refused(1, &alive);
    EXPECT_FALSE(fixed.insert(&refused));
    EXPECT_EQ(fixed.getCount(), 1);

    // Grown at once for a known number of inserts: the limit those inserts would reach.
    TCollection grown(2, 3);
    grown.growFor(6);
    EXPECT_EQ(grown.getLimit(), 8);
    grown.growFor(4);
    EXPECT_EQ(grown.getLimit(), 8);
    fixed.growFor(5);
    EXPECT_EQ(fixed.getLimit(), 1);
    TCollection nearlyFull(TCollection::MAXCOLLECTIONSIZE - 5, 10);
    nearlyFull.growFor(TCollection::MAXCOLLECTIONSIZE + 100);
    EXPECT_EQ(nearlyFull.getLimit(), TCollection::MAXCOLLECTIONSIZE);

    TCollection big(TCollection::MAXCOLLECTIONSIZE - 1, 10);
    big.shouldDelete = false;
    for (int i = 0; i < TCollection::MAXCOLLECTIONSIZE; ++i) ASSERT_TRUE(big.insert(nullptr));
    EXPECT_EQ(big.getLimit(), TCollection::MAXCOLLECTIONSIZE);
    EXPECT_FALSE(big.insert(nullptr));
}

TEST(Collection, OwnershipOnRemoveFreeAndDestruction) {
    int alive = 0;
    auto* kept = new Item(1, &alive);
    {
        TCollection owning(4, 4);
        ASSERT_TRUE(owning.insert(kept));
        ASSERT_TRUE(owning.insert(new Item(2, &alive)));
        ASSERT_TRUE(owning.insert(new Item(3, &alive)));
        EXPECT_EQ(owning.atRemove(0), kept);  // handed back, alive
        EXPECT_EQ(alive, 3);
        // After the removal, index 0 is item 2; atFree takes it out and destroys it, leaving item
        // 3.
        owning.atFree(0);
        EXPECT_EQ(alive, 2);
        EXPECT_EQ(owning.getCount(), 1);
        EXPECT_THROW(owning.at(1), std::out_of_range);
    }
    EXPECT_EQ(alive, 1);  // the destroyed collection took its last item with it

    {
        TCollection borrowing(4, 4);
        // Without ownership, the collection's end leaves the item alone and the test deletes it.
        borrowing.shouldDelete = false;
        ASSERT_TRUE(borrowing.insert(kept));
    }
    EXPECT_EQ(alive, 1);
    delete kept;
}

TEST(SortedCollection, PlacesByKeyAndRefusesEqualKeys) {
    int alive = 0;
    Items items(2, 2);
    // The insert takes the item over and returns null on success; a refused item comes back as the
    // result.
    for (int k : {5, 1, 3}) EXPECT_EQ(items.insert(std::make_unique<Item>(k, &alive)), nullptr);
    EXPECT_EQ(keys(items), (std::vector<int>{1, 3, 5}));

    auto refused = items.insert(std::make_unique<Item>(3, &alive));
    ASSERT_NE(refused, nullptr);  // handed back to the caller, collection unchanged
    EXPECT_EQ(refused->key, 3);
    EXPECT_EQ(items.getCount(), 3);
    refused.reset();
    EXPECT_EQ(alive, 3);

    // The qualified name reaches the base class's insert, which takes a plain pointer; null is
    // refused there.
    EXPECT_FALSE(items.TSortedCollection::insert(nullptr));

    int index = -1;
    Item probe(4, &alive);
    EXPECT_FALSE(items.search(probe, index));
    EXPECT_EQ(index, 2);  // where 4 would go
    probe.key = 5;
    EXPECT_TRUE(items.search(probe, index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(items.indexOf(probe), 2);  // found by key, not by identity
    probe.key = 0;
    EXPECT_EQ(items.indexOf(probe), -1);

    // atRemove gives up ownership with a plain pointer, so the caller must take charge of it.
    std::unique_ptr<Item> taken(items.atRemove(0));
    EXPECT_EQ(taken->key, 1);
    EXPECT_EQ(keys(items), (std::vector<int>{3, 5}));
}

TEST(SortedCollection, InsertLastTakesOnlyWhatSortsAfterTheLastItem) {
    int alive = 0;
    Items items(1, 0);  // never grows beyond one item
    EXPECT_EQ(items.insertLast(std::make_unique<Item>(2, &alive)), nullptr);
    Items grows(1, 1);
    for (const int k : {1, 4}) EXPECT_EQ(grows.insertLast(std::make_unique<Item>(k, &alive)), nullptr);
    for (const int k : {4, 3}) {  // equal to the last, and before it: handed back
        auto refused = grows.insertLast(std::make_unique<Item>(k, &alive));
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->key, k);
    }
    EXPECT_EQ(keys(grows), (std::vector<int>{1, 4}));
    EXPECT_NE(items.insertLast(std::make_unique<Item>(3, &alive)), nullptr);  // full
    EXPECT_EQ(items.maxCount(), 1);
    EXPECT_EQ(grows.maxCount(), TCollection::MAXCOLLECTIONSIZE);
    EXPECT_EQ(alive, 3);
}

TEST(SortedCollection, OwningInsertIsRefusedForABorrowingCollection) {
    int alive = 0;
    Items borrowing(2, 2);
    borrowing.shouldDelete = false;
    EXPECT_THROW((void)borrowing.insert(std::make_unique<Item>(1, &alive)), std::logic_error);
    // The item passed in is destroyed as the exception leaves, not leaked.
    EXPECT_EQ(alive, 0);
}
