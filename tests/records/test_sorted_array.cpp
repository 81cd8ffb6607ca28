/*
 * Checks TSortedArray with items that compare by key alone, so the tags, joined in array order,
 * show where equal items end up.
 */
#include "records/sorted_array.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbora {
namespace {

// Ordered by key alone; the tag tells equal items apart.
struct TItem {
    int Key;
    char Tag;
    bool operator<(const TItem& other) const { return Key < other.Key; }
};

std::string Tags(const TSortedArray<TItem>& items) {
    std::string tags;
    for (const TItem& item : items) {
        tags += item.Tag;
    }
    return tags;
}

TEST(SortedArray, NewItemGoesAfterEqualOnes) {
    TSortedArray<TItem> items;
    EXPECT_EQ(items.Add({5, 'a'}), 0u);
    EXPECT_EQ(items.Add({1, 'b'}), 0u);
    // The keys are 1, 5 by now, so a second 5 lands behind the first, at index 2.
    EXPECT_EQ(items.Add({5, 'c'}), 2u);
    EXPECT_EQ(items.Add({3, 'd'}), 1u);
    EXPECT_EQ(items.Add({5, 'e'}), 4u);
    EXPECT_EQ(Tags(items), "bdace");
    // With keys 1, 3, 5, 5, 5 the first of the equal items is found; a key that is absent gives
    // -1.
    EXPECT_EQ(items.Find({5, '?'}), 2);
    EXPECT_EQ(items.Find({4, '?'}), -1);
    EXPECT_EQ(items.Find({9, '?'}), -1);
    EXPECT_TRUE(items.Contains({1, '?'}));
    items.RemoveAt(2);
    EXPECT_EQ(Tags(items), "bdce");
    items.Clear();
    EXPECT_TRUE(items.IsEmpty());
    EXPECT_EQ(items.Find({1, '?'}), -1);
}

TEST(SortedArray, AssignOrdersOnceKeepingEqualItemsInTheirOrder) {
    TSortedArray<TItem> items;
    // Keys become 1, 1, 2, 3, 3, with b still before e and a before c.
    items.Assign({{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}});
    EXPECT_EQ(Tags(items), "bedac");
}

} // namespace
} // namespace numbora
