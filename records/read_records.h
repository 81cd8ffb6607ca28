#pragma once

// The records of a file read so far, in the file's order, and whether one of them equals a
// record read next. While the records ascend, a record after the last one is new without a
// lookup, and nothing needs ordering at the end; from the first one out of order, a bit per
// key that a stored record can have answers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace numbora {

// `KeyOf` gives every record that can be stored a number of its own, at most a few million,
// so that a bit each costs little.
template <typename T, size_t (*KeyOf)(const T&)> class TReadRecords {
public:
    void Reserve(size_t count) { Items.reserve(count); }
    size_t Count() const { return Items.size(); }

    // Whether a record equal to `record`, which could be stored, was read.
    bool Contains(const T& record) {
        if (InOrder && (Items.empty() || Items.back() < record)) {
            return false;
        }
        if (InOrder) {
            StartMarking();
        }
        const size_t key = KeyOf(record);
        return key < Seen.size() && Seen[key];
    }

    // Takes a record that Contains did not find.
    void Add(T record) {
        if (InOrder && !Items.empty() && !(Items.back() < record)) {
            StartMarking();
        }
        if (!InOrder) {
            Mark(record);
        }
        Items.push_back(std::move(record));
    }

    // The records in ascending order. No two are equal, so an unstable sort serves.
    std::vector<T> Take() {
        if (!InOrder) {
            std::sort(Items.begin(), Items.end());
        }
        return std::move(Items);
    }
    // The same where the keys ascend with the records: their keys, each with its record's
    // place, are sorted as plain numbers (a collection holds fewer than 65,536 records).
    std::vector<T> TakeByKeys() {
        if (InOrder) {
            return std::move(Items);
        }
        std::vector<uint64_t> order(Items.size());
        for (size_t i = 0; i < Items.size(); ++i) {
            order[i] = static_cast<uint64_t>(KeyOf(Items[i])) << 16 | i;
        }
        std::sort(order.begin(), order.end());
        std::vector<T> sorted;
        sorted.reserve(Items.size());
        for (uint64_t place : order) {
            sorted.push_back(Items[place & 0xFFFF]);
        }
        Items.clear();
        return sorted;
    }

private:
    // The first record out of order: from here on the keys answer.
    void StartMarking() {
        InOrder = false;
        for (const T& item : Items) {
            Mark(item);
        }
    }
    void Mark(const T& record) {
        const size_t key = KeyOf(record);
        if (key >= Seen.size()) {
            Seen.resize(key + 1);
        }
        Seen[key] = true;
    }

    std::vector<T> Items;
    bool InOrder = true;
    std::vector<bool> Seen;
};

} // namespace numbora
