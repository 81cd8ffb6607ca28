#include "tools/wheel/wheel_maker.h"

#include "tools/wheel/designs.h"
#include "tools/wheel/wheel_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace numbora {
namespace {

// How many numbers fewer than a design a covering is grown from; the share of the search's work
// that each search for a part of a construction may take, and that all of them together may
// take: the main search has the rest.
constexpr int MostNumbersGrown = 4;
constexpr std::uint64_t PartShare = 10;
constexpr std::uint64_t PartsShare = 2;

using TBlocks = std::vector<TNumberMask>;

std::optional<TBlocks> Smaller(std::optional<TBlocks> a, std::optional<TBlocks> b) {
    if (b && (!a || b->size() < a->size())) {
        return b;
    }
    return a;
}

// The coverings made for one request, kept so that each is made once however many ways of
// growing reach it, and the work that the searches for them did.
struct TMadeCoverings {
    std::uint64_t Work = 0; // per stream of the whole request
    std::uint64_t Seed = 0;
    std::uint64_t Done = 0;
    std::map<std::array<int, 3>, TBlocks> Coverings;                  // numbers, size, matches
    std::map<std::array<int, 4>, std::optional<TBlocks>> Constructed; // ... and the depth
};

std::optional<TBlocks> Constructed(int numbers, int size, int matches, int depth,
                                   TMadeCoverings& made);

// A search for a part of a construction, within its share of the work and what is left of the
// parts' share. Out of work, its greedy start is what it gives.
TBlocks SearchPart(TWheelSearchSetting& setting, TMadeCoverings& made) {
    const std::uint64_t parts = made.Work / PartsShare;
    setting.WorkPerStream = std::max<std::uint64_t>(
        1, std::min(made.Work / PartShare, parts - std::min(parts, made.Done)));
    TWheelSearchResult result = SearchWheel(setting, nullptr);
    made.Done += result.Work;
    return std::move(result.Tickets);
}

// A covering of every set of t of `numbers` in blocks of `size`, the smallest that the
// constructions and, where they do not reach Schönheim's bound, the search starting from them
// make. Single numbers need only blocks side by side.
const TBlocks& AnyCovering(int numbers, int size, int matches, TMadeCoverings& made) {
    const std::array<int, 3> key{numbers, size, matches};
    if (const auto found = made.Coverings.find(key); found != made.Coverings.end()) {
        return found->second;
    }
    TBlocks blocks;
    if (matches == 1) {
        for (int first = 0; first < numbers; first += size) {
            blocks.push_back(LowestBits(size) << std::min(first, numbers - size));
        }
        return made.Coverings[key] = std::move(blocks);
    }
    const std::uint64_t bound = SchoenheimBound(numbers, size, matches);
    std::optional<TBlocks> design = Constructed(numbers, size, matches, MostNumbersGrown, made);
    if (design && design->size() <= bound) {
        return made.Coverings[key] = std::move(*design);
    }
    TWheelSearchSetting setting;
    setting.Numbers = numbers;
    setting.TicketSize = size;
    setting.Guarantee = {matches, matches};
    setting.LowerBound = bound;
    setting.Seed = StreamSeed(made.Seed, numbers * 64 * 64 + size * 64 + matches);
    if (design) {
        setting.Start = std::move(*design);
    }
    return made.Coverings[key] = SearchPart(setting, made);
}

// A covering grown from one on `added` numbers fewer: a set of t that holds any of the new
// numbers holds at most t - 1 of the others, so the covering of the others, and blocks of
// size - added of the others that hold each of their sets of t - 1, each with every new number,
// meet every set. The covering of the others must come from a construction. Nothing when it
// cannot be smaller than `smallest` blocks (0: any size), before any search for the blocks
// with the new numbers.
std::optional<TBlocks> Grown(int numbers, int size, int matches, int added, int depth,
                             size_t smallest, TMadeCoverings& made) {
    const int others = numbers - added;
    if (added > depth || matches < 2 || size - added < matches || others <= size) {
        return std::nullopt;
    }
    std::optional<TBlocks> base = Constructed(others, size, matches, depth - added, made);
    if (!base || (smallest != 0 &&
                  base->size() + SchoenheimBound(others, size - added, matches - 1) >= smallest)) {
        return std::nullopt;
    }
    const TNumberMask newNumbers = LowestBits(added) << others;
    for (const TNumberMask block : AnyCovering(others, size - added, matches - 1, made)) {
        base->push_back(block | newNumbers);
    }
    return base;
}

// The smallest of a design's covering and those grown from designs on fewer numbers, the
// largest steps first: they take the fewest searches.
std::optional<TBlocks> Constructed(int numbers, int size, int matches, int depth,
                                   TMadeCoverings& made) {
    const std::array<int, 4> key{numbers, size, matches, depth};
    if (const auto found = made.Constructed.find(key); found != made.Constructed.end()) {
        return found->second;
    }
    std::optional<TBlocks> smallest = KnownCovering(numbers, size, matches);
    for (int added = depth; added >= 1; --added) {
        const size_t fewest = smallest ? smallest->size() : 0;
        smallest =
            Smaller(std::move(smallest), Grown(numbers, size, matches, added, depth, fewest, made));
    }
    return made.Constructed[key] = smallest;
}

// A wheel for T/P with P >= 2T - 1 over two parts of the numbers: a set of P holds T numbers
// of the second part, or P - T + 1 of the first; so a T/(P - T + 1) wheel of the first part
// (searched, or a covering when that is T/T) and a design's covering of the second part's sets
// of T meet every set. The smallest of the designs that leave the first part a wheel of its own.
std::optional<TBlocks> SplitWheel(int numbers, int size, TGuarantee guarantee,
                                  TMadeCoverings& made) {
    const int firstDrawn = guarantee.Drawn - guarantee.Matches + 1;
    if (guarantee.Drawn == guarantee.Matches || firstDrawn < guarantee.Matches) {
        return std::nullopt;
    }
    std::optional<TBlocks> best;
    for (const int second : DesignPoints(size, guarantee.Matches)) {
        const int first = numbers - second;
        const std::optional<TBlocks> covering = KnownCovering(second, size, guarantee.Matches);
        if (first <= size || !covering) {
            continue;
        }
        TBlocks blocks;
        if (firstDrawn == guarantee.Matches) {
            blocks = AnyCovering(first, size, guarantee.Matches, made);
        } else {
            TWheelSearchSetting setting;
            setting.Numbers = first;
            setting.TicketSize = size;
            setting.Guarantee = {guarantee.Matches, firstDrawn};
            setting.LowerBound = LottoLowerBound(first, size, guarantee.Matches, firstDrawn);
            setting.Seed = made.Seed;
            blocks = SearchPart(setting, made);
        }
        for (const TNumberMask block : *covering) {
            blocks.push_back(block << first);
        }
        best = Smaller(best, std::move(blocks));
    }
    return best;
}

// The work per second of a search whose counts of sets outgrow the processor's caches, where
// each visit becomes a trip to memory: up to a third of it.
double WorkPerSecondFor(std::uint64_t sets) {
    constexpr double cached = 1 << 20; // bytes, about what one core's caches hold
    const double bytes = static_cast<double>(sets) * sizeof(std::uint32_t);
    return bytes <= cached ? WorkPerSecond
                           : WorkPerSecond / (1 + 2 * std::min(1.0, std::log2(bytes / cached) / 6));
}

} // namespace

TWheelBounds WheelBoundsOf(int numbers, int ticketSize, TGuarantee guarantee,
                           const TBestKnownTable& table) {
    TWheelBounds bounds;
    bounds.BestKnown = table.Find(numbers, ticketSize, guarantee.Matches);
    const bool covering = guarantee.Matches == guarantee.Drawn;
    if (covering && bounds.BestKnown) {
        bounds.LowerBound = bounds.BestKnown->LowerBound;
    } else {
        bounds.Derived = true;
        bounds.LowerBound =
            covering ? SchoenheimBound(numbers, ticketSize, guarantee.Matches)
                     : LottoLowerBound(numbers, ticketSize, guarantee.Matches, guarantee.Drawn);
    }
    return bounds;
}

std::optional<TWheelSearchSetting> WheelSearchSettingOf(const TWheelRequest& request,
                                                        const TWheelBounds& bounds) {
    if (request.Guarantee.Matches == request.TicketSize) {
        return std::nullopt;
    }
    TWheelSearchSetting setting;
    setting.Numbers = request.Numbers;
    setting.TicketSize = request.TicketSize;
    setting.Guarantee = request.Guarantee;
    setting.MostTickets = request.MostTickets;
    setting.LowerBound = bounds.LowerBound;
    setting.WorkPerStream = static_cast<std::uint64_t>(
        request.Seconds * WorkPerSecondFor(Binomial(request.Numbers, request.Guarantee.Drawn)));
    setting.Seed = request.Seed;
    TMadeCoverings made{setting.WorkPerStream, request.Seed, 0, {}, {}};
    std::optional<TBlocks> design =
        request.Guarantee.Matches == request.Guarantee.Drawn
            ? Constructed(request.Numbers, request.TicketSize, request.Guarantee.Matches,
                          MostNumbersGrown, made)
            : SplitWheel(request.Numbers, request.TicketSize, request.Guarantee, made);
    if (design) {
        setting.Start = std::move(*design);
    }
    setting.WorkPerStream -= std::min(made.Done, setting.WorkPerStream - 1);
    return setting;
}

std::vector<TNumberMask> AllTickets(int numbers, int ticketSize, std::uint64_t mostTickets) {
    std::vector<TNumberMask> tickets;
    ForEachSubset(LowestBits(numbers), ticketSize, [&](TNumberMask ticket) {
        if (mostTickets == 0 || tickets.size() < mostTickets) {
            tickets.push_back(ticket);
        }
    });
    return tickets;
}

} // namespace numbora
