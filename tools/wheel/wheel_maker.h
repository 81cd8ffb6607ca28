#pragma once

// How a wheel is made for a request, as the program makes it and the benchmark measures it:
// the bounds it is set beside, and the search with its length in work, its lower bound to stop
// at and the construction to start from; a guarantee of as many matches as a ticket holds needs
// no search at all.

#include "tools/wheel/best_known.h"
#include "tools/wheel/guarantee.h"
#include "tools/wheel/wheel_search.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace numbora {

// The search's work per stream and second of --seconds: what one stream of a Release build
// does in a second on the machine its benchmark ran on, so that --seconds S takes about S
// seconds there. It is work, not time, so that a seed gives the same wheel on any machine.
inline constexpr double WorkPerSecond = 2.0e8;

struct TWheelBounds {
    // T/T: the table's covering C(v, k, T); P > T: the table's T/T covering, a ceiling.
    std::optional<TBestKnown> BestKnown;
    std::uint64_t LowerBound = 1;
    bool Derived = false; // not the table's: Schönheim's, or derived for P > T
};

TWheelBounds WheelBoundsOf(int numbers, int ticketSize, TGuarantee guarantee,
                           const TBestKnownTable& table);

struct TWheelRequest {
    int Numbers = 0;
    int TicketSize = 0;
    TGuarantee Guarantee;
    std::uint64_t MostTickets = 0; // 0: as few as the search finds
    double Seconds = 0;
    std::uint64_t Seed = 0;
};

// The search for the request, or nothing when there is none to make: a guarantee of as many
// matches as a ticket holds takes every ticket (AllTickets). For T/T its first stream starts
// from a design's covering, or from one grown from a design on fewer numbers, one or a few
// numbers at a time, when that is smaller; for T/P from a wheel over two parts. The searches
// for the parts that this takes run here, a tenth of the work each and half of it in all, and
// the main search has what they leave.
std::optional<TWheelSearchSetting> WheelSearchSettingOf(const TWheelRequest& request,
                                                        const TWheelBounds& bounds);

// Every ticket of the numbers, at most `mostTickets` of them when not 0.
std::vector<TNumberMask> AllTickets(int numbers, int ticketSize, std::uint64_t mostTickets);

} // namespace numbora
