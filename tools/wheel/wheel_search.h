#pragma once

// The search for a small wheel: a greedy start, then simulated annealing at a fixed size in the
// style of Nurmela and Östergård (the cost is the number of sets of P that no ticket meets; a
// move changes one number of one ticket so that it meets a set that none met), and a ticket
// dropped each time the rest meets every set. A fixed number of streams search apart, in
// threads, each with its own random numbers drawn from the seed and its own share of the work,
// which is counted in sets visited rather than in seconds; the wheel found is the smallest of
// the streams', the first stream's among equals. So one setting always gives the same wheel,
// however many processors there are and however busy they are.

#include "tools/wheel/guarantee.h"
#include "tools/wheel/subsets.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace numbora {

inline constexpr int SearchStreams = 4;

struct TWheelSearchSetting {
    int Numbers = 0;    // v, the bits 0 to v - 1
    int TicketSize = 0; // k
    TGuarantee Guarantee;
    // At most this many tickets (0: no limit): when they cannot meet every set, the wheel of
    // that many that meets the most.
    std::uint64_t MostTickets = 0;
    // No wheel can be smaller: a stream that reaches it stops.
    std::uint64_t LowerBound = 1;
    std::uint64_t WorkPerStream = 0; // sets visited
    std::uint64_t Seed = 0;
    // A wheel that meets every set, to start the first stream from (a construction), or none.
    std::vector<TNumberMask> Start;
};

struct TWheelSearchResult {
    std::vector<TNumberMask> Tickets;
    std::uint64_t Unmet = 0; // sets of P that no ticket meets; 0 unless MostTickets fell short
    std::uint64_t Work = 0;  // the most that one stream did
};

// What the streams have come to, updated as they run, for a progress line.
struct TWheelSearchProgress {
    struct TStream {
        std::atomic<std::uint64_t> Proven{0}; // the smallest wheel that met every set; 0: none
        std::atomic<std::uint64_t> Size{0};   // the tickets it works with now
        std::atomic<std::uint64_t> Unmet{0};  // the sets they leave unmet
        std::atomic<std::uint64_t> Work{0};
        std::atomic<bool> Done{false};
    };
    std::array<TStream, SearchStreams> Streams;
};

// The progress line's words: the smallest wheel so far, the sets still unmet at the size below
// it, and the time left as the work done foretells it after `elapsed` seconds; and the share of
// the work done.
struct TSearchProgressText {
    double Done = 0;
    std::string Detail; // "48 tickets so far, 3 sets unmet at 47, about 6 s left"
};
TSearchProgressText SearchProgressText(const TWheelSearchProgress& progress,
                                       std::uint64_t workPerStream, double elapsed);

// Searches in SearchStreams threads; `progress` may be null.
TWheelSearchResult SearchWheel(const TWheelSearchSetting& setting, TWheelSearchProgress* progress);

// The random seed of stream `stream` of a search seeded with `seed`.
std::uint64_t StreamSeed(std::uint64_t seed, int stream);

} // namespace numbora
