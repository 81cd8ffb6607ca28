// The search: its state kept right move by move against a count from scratch, the smallest
// wheels of small cases reached, the same wheel from the same seed, and a wheel of a given
// number of tickets that cannot meet every set.

#include "tools/wheel/cover_state.h"
#include "tools/wheel/designs.h"
#include "tools/wheel/wheel_maker.h"
#include "tools/wheel/wheel_proof.h"
#include "tools/wheel/wheel_search.h"

#include <gtest/gtest.h>

namespace numbora {
namespace {

TNumberMask RandomTicket(int numbers, int size, std::mt19937_64& random) {
    TNumberMask ticket = 0;
    while (std::popcount(ticket) < size) {
        ticket |= TNumberMask{1} << (random() % static_cast<unsigned>(numbers));
    }
    return ticket;
}

TEST(CoverState, EveryMoveChangesTheUnmetCountAsForeseenAndKeepsTheCounts) {
    std::mt19937_64 random(11);
    const struct {
        int Numbers;
        TGuarantee Guarantee;
    } cases[] = {{10, {3, 3}}, {12, {3, 4}}, {11, {2, 5}}, {13, {4, 6}}, {9, {5, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Numbers) + " numbers " + c.Guarantee.Text());
        TCoverState state(c.Numbers, 6, c.Guarantee);
        EXPECT_EQ(state.GetUnmet(), Binomial(c.Numbers, c.Guarantee.Drawn));
        for (int i = 0; i < 6; ++i) {
            state.AddTicket(RandomTicket(c.Numbers, 6, random));
        }
        for (int step = 0; step < 300; ++step) {
            if (step % 50 == 49) {
                // Tickets come and go too, the last taking the place of one removed.
                state.RemoveTicket(random() % state.GetTickets().size());
                state.AddTicket(RandomTicket(c.Numbers, 6, random));
            }
            const size_t index = random() % state.GetTickets().size();
            const TNumberMask ticket = state.GetTickets()[index];
            int out = 0;
            int in = 0;
            do {
                out = static_cast<int>(random() % static_cast<unsigned>(c.Numbers));
            } while ((ticket >> out & 1) == 0);
            do {
                in = static_cast<int>(random() % static_cast<unsigned>(c.Numbers));
            } while ((ticket >> in & 1) != 0);
            const std::uint64_t before = state.GetUnmet();
            const std::int64_t delta = state.MoveDelta(index, out, in);
            state.ApplyMove();
            ASSERT_EQ(static_cast<std::int64_t>(state.GetUnmet()),
                      static_cast<std::int64_t>(before) + delta);
            ASSERT_EQ(state.GetSets() - state.GetUnmet(),
                      CountMetSets(c.Numbers, state.GetTickets(), c.Guarantee));
            if (state.GetUnmet() > 0) {
                // An unmet set, and a ticket one number away from meeting it when there is one.
                const TNumberMask set = state.RandomUnmet(random);
                for (const TNumberMask t : state.GetTickets()) {
                    ASSERT_LT(std::popcount(t & set), c.Guarantee.Matches);
                }
                const size_t near = state.RandomNear(set, random);
                int holding = 0;
                for (const TNumberMask t : state.GetTickets()) {
                    holding += std::popcount(t & set) == c.Guarantee.Matches - 1 ? 1 : 0;
                }
                if (holding == 0) {
                    ASSERT_EQ(near, static_cast<size_t>(-1));
                } else {
                    ASSERT_EQ(std::popcount(state.GetTickets()[near] & set),
                              c.Guarantee.Matches - 1);
                }
            }
        }
    }
}

TWheelSearchSetting Setting(int numbers, TGuarantee guarantee, std::uint64_t lowerBound,
                            std::uint64_t work) {
    TWheelSearchSetting setting;
    setting.Numbers = numbers;
    setting.TicketSize = 6;
    setting.Guarantee = guarantee;
    setting.LowerBound = lowerBound;
    setting.WorkPerStream = work;
    setting.Seed = 5;
    return setting;
}

TEST(WheelSearch, ReachesTheSmallestWheelsOfSmallCases) {
    // The smallest sizes, the La Jolla Covering Repository's for t/t.
    const struct {
        int Numbers;
        TGuarantee Guarantee;
        std::uint64_t Smallest;
    } cases[] = {{7, {3, 3}, 4},  {9, {3, 3}, 7},  {10, {3, 3}, 10}, {8, {4, 4}, 7},
                 {9, {2, 2}, 3},  {12, {2, 2}, 6}, {9, {3, 6}, 1},   {10, {3, 6}, 2},
                 {9, {4, 4}, 12}, {8, {5, 5}, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Numbers) + " numbers " + c.Guarantee.Text());
        const TWheelSearchResult result =
            SearchWheel(Setting(c.Numbers, c.Guarantee, c.Smallest, 20000000), nullptr);
        EXPECT_EQ(result.Tickets.size(), c.Smallest);
        EXPECT_EQ(result.Unmet, 0U);
        EXPECT_TRUE(ProveGuarantee(c.Numbers, result.Tickets, c.Guarantee).Proven);
        for (const TNumberMask ticket : result.Tickets) {
            EXPECT_EQ(std::popcount(ticket), 6);
        }
    }
}

TEST(WheelSearch, TheSameSeedGivesTheSameWheel) {
    // Nothing stops the streams early, so each uses all of its work.
    TWheelSearchSetting setting = Setting(16, {3, 3}, 1, 3000000);
    const TWheelSearchResult first = SearchWheel(setting, nullptr);
    EXPECT_EQ(SearchWheel(setting, nullptr).Tickets, first.Tickets);
    EXPECT_TRUE(ProveGuarantee(16, first.Tickets, {3, 3}).Proven);
    setting.Seed = 6;
    EXPECT_NE(SearchWheel(setting, nullptr).Tickets, first.Tickets);
}

TEST(WheelSearch, TooFewTicketsMeetAsManySetsAsTheyCan) {
    // 12 numbers need 15 tickets for 3 if 3; 10 leave some sets unmet, and say how many.
    TWheelSearchSetting setting = Setting(12, {3, 3}, 15, 5000000);
    setting.MostTickets = 10;
    const TWheelSearchResult result = SearchWheel(setting, nullptr);
    ASSERT_EQ(result.Tickets.size(), 10U);
    EXPECT_GT(result.Unmet, 0U);
    EXPECT_EQ(result.Unmet, Binomial(12, 3) - CountMetSets(12, result.Tickets, {3, 3}));
    // More tickets than needed: the smallest wheel that meets every set.
    setting = Setting(9, {3, 6}, 1, 5000000);
    setting.MostTickets = 5;
    EXPECT_EQ(SearchWheel(setting, nullptr).Tickets.size(), 1U);
}

TEST(WheelSearch, StartsFromAConstructionAsSmallAsCanBe) {
    TWheelSearchSetting setting = Setting(22, {3, 3}, 77, 1000000);
    setting.Start = WittDesign22();
    const TWheelSearchResult result = SearchWheel(setting, nullptr);
    EXPECT_EQ(result.Tickets.size(), 77U);
    EXPECT_TRUE(ProveGuarantee(22, result.Tickets, {3, 3}).Proven);
}

TEST(WheelSearch, ProgressTellsTheSizeTheSetsUnmetAndTheTimeLeft) {
    TWheelSearchProgress progress;
    EXPECT_EQ(SearchProgressText(progress, 1000, 0).Detail, "no wheel yet");
    // Streams at 48 proven and at work on 47 and 46; the last one done.
    const std::uint64_t proven[] = {48, 49, 50, 48};
    const std::uint64_t sizes[] = {47, 48, 49, 46};
    const std::uint64_t unmet[] = {5, 2, 1, 3};
    for (size_t i = 0; i < progress.Streams.size(); ++i) {
        progress.Streams[i].Proven = proven[i];
        progress.Streams[i].Size = sizes[i];
        progress.Streams[i].Unmet = unmet[i];
        progress.Streams[i].Work = 250;
    }
    progress.Streams[3].Done = true;
    // (3 x 1/4 + 1) / 4 of the work in 7 s: 9 s more.
    const TSearchProgressText text = SearchProgressText(progress, 1000, 7);
    EXPECT_DOUBLE_EQ(text.Done, 0.4375);
    EXPECT_EQ(text.Detail, "48 tickets so far, 3 sets unmet at 46, about 9 s left");
}

TEST(WheelMaker, StartsFromTheConstructions) {
    // Grown a number at a time from the designs: C(23,6,3) <= 77 + C(22,5,2) = 77 + 27 from
    // S(3,6,22) and S(2,5,21) with a number; C(27,6,3) <= 130 + 37 from S(3,6,26) and
    // S(2,5,25); C(13,6,5) <= 132 + C(12,5,4) from S(5,6,12). Two numbers at once:
    // C(28,6,3) <= 130 + C(26,4,2), where C(26,4,2) >= 59, below the 167 + 38 or more of
    // growing 27's a number. For 3/6 over 40 numbers, a 3/4 wheel of 18 of them and S(3,6,22)
    // on the others.
    const struct {
        int Numbers;
        TGuarantee Guarantee;
        size_t Most;
    } cases[] = {{23, {3, 3}, 104},
                 {27, {3, 3}, 167},
                 {28, {3, 3}, 167 + 37},
                 {13, {5, 5}, 260},
                 {40, {3, 6}, 77 + 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Numbers) + " numbers " + c.Guarantee.Text());
        const std::optional<TWheelSearchSetting> setting = WheelSearchSettingOf(
            {c.Numbers, 6, c.Guarantee, 0, 0.02, 1}, WheelBoundsOf(c.Numbers, 6, c.Guarantee, {}));
        ASSERT_TRUE(setting.has_value());
        ASSERT_FALSE(setting->Start.empty());
        EXPECT_LE(setting->Start.size(), c.Most);
        EXPECT_TRUE(ProveGuarantee(c.Numbers, setting->Start, c.Guarantee).Proven);
        // The searches for the parts take at most half of the work, and the main search the
        // rest (coverings whose counts of sets fit in the caches, at the full rate).
        if (c.Guarantee.Matches == c.Guarantee.Drawn) {
            const auto work = static_cast<std::uint64_t>(0.02 * WorkPerSecond);
            EXPECT_GE(setting->WorkPerStream, work / 2);
            EXPECT_LE(setting->WorkPerStream, work);
            // C(26,4,2) has no design here: it is searched, and its work comes off.
            if (c.Numbers == 28) {
                EXPECT_LT(setting->WorkPerStream, work);
            }
        }
    }
    // As many matches as a ticket holds: every ticket, nothing to search.
    EXPECT_FALSE(WheelSearchSettingOf({9, 6, {6, 6}, 0, 1, 1}, {}).has_value());
    EXPECT_EQ(AllTickets(9, 6, 0).size(), 84U);
}

} // namespace
} // namespace numbora
