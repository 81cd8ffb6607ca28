/*
 * Runs a table of inputs through both forms of TSortArray, pointer with count and std::span, and
 * expects the same result from each. Both calls get a fresh copy of the input, so the first cannot
 * leave sorted data that hides a failure of the second. Separate tests cover a null pointer and a
 * count smaller than the buffer.
 */
#include "engine/sort_array.h"

#include <gtest/gtest.h>
#include <vector>

namespace numbora {
namespace {

struct TSortCase {
    const char* Name;
    std::vector<std::int16_t> Input;
    bool Ascending;
    std::vector<std::int16_t> Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const TSortCase& c, std::ostream* os) {
    *os << c.Name;
}

class SortArrayTest : public ::testing::TestWithParam<TSortCase> {};

TEST_P(SortArrayTest, SortsInPlace) {
    const TSortCase& c = GetParam();
    std::vector<std::int16_t> numbers = c.Input;
    TSortArray(numbers.data(), static_cast<int>(numbers.size()), c.Ascending);
    EXPECT_EQ(numbers, c.Expected);

    std::vector<std::int16_t> viaSpan = c.Input;
    TSortArray(std::span<std::int16_t>(viaSpan), c.Ascending);
    EXPECT_EQ(viaSpan, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortArrayTest,
    ::testing::Values(TSortCase{"Ascending", {3, 1, 2}, true, {1, 2, 3}},
                      TSortCase{"Descending", {3, 1, 2}, false, {3, 2, 1}},
                      TSortCase{"OneElement", {7}, true, {7}},
                      TSortCase{"OneElementDescending", {7}, false, {7}},
                      TSortCase{"None", {}, true, {}},
                      TSortCase{
                          "SignedComparison", {32767, -32768, 0, -1}, true, {-32768, -1, 0, 32767}},
                      TSortCase{"EqualsAndReversed", {9, 5, 9, 1, 5, 0}, true, {0, 1, 5, 5, 9, 9}},
                      TSortCase{"DescendingWithEquals", {1, 4, 4, 2, -3}, false, {4, 4, 2, 1, -3}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SortArray, NullArrayWithNoElementsIsLeftAlone) {
    TSortArray(nullptr, 0, true);
    TSortArray(nullptr, -1, false);
}

TEST(SortArray, SortsOnlyTheGivenCount) {
    std::vector<std::int16_t> numbers = {4, 3, 2, 1};
    // With a count of 2, just 4 and 3 trade places; 2 and 1 lie past the count and keep their
    // order.
    TSortArray(numbers.data(), 2, true);
    EXPECT_EQ(numbers, (std::vector<std::int16_t>{3, 4, 2, 1}));
}

} // namespace
} // namespace numbora
