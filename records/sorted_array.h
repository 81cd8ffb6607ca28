#pragma once

// The owning sorted array of the collections: items kept in ascending order of `<`, a new
// item placed after any that compare equal, lookups by halving. Items are held by value;
// equality for lookups is "neither comes before the other".

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace numbora {

template <typename T> class TSortedArray {
public:
    TSortedArray() = default;

    size_t GetCount() const { return Items.size(); }
    bool IsEmpty() const { return Items.empty(); }
    const T& operator[](size_t position) const { return Items[position]; }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    // Inserts after every item equal to `item`; returns its position.
    size_t Add(T item) {
        auto at = std::upper_bound(Items.begin(), Items.end(), item);
        auto inserted = Items.insert(at, std::move(item));
        return static_cast<size_t>(inserted - Items.begin());
    }

    // The position of the first item equal to `key`, or -1.
    std::ptrdiff_t Find(const T& key) const {
        auto at = std::lower_bound(Items.begin(), Items.end(), key);
        if (at == Items.end() || key < *at) {
            return -1;
        }
        return at - Items.begin();
    }
    bool Contains(const T& key) const { return Find(key) >= 0; }

    void RemoveAt(size_t position) {
        Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(position));
    }
    void Clear() { Items.clear(); }
    void Reserve(size_t count) { Items.reserve(count); }

    // Takes items in any order and orders them once, keeping equal items in the order given.
    void Assign(std::vector<T> items) {
        if (!std::is_sorted(items.begin(), items.end())) {
            std::stable_sort(items.begin(), items.end());
        }
        Items = std::move(items);
    }

private:
    std::vector<T> Items;
};

} // namespace numbora
