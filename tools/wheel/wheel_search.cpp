#include "tools/wheel/wheel_search.h"

#include "tools/wheel/cover_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <thread>

namespace numbora {
namespace {

// The annealing's schedule. The temperature falls by a factor every so many steps; where a
// size was first met in full, the next size starts a little warmer, and a search that has
// cooled far below that without meeting every set is warmed again, to a little less each time
// (the last success's temperature may be too warm for the next size), and from the first
// temperature again once that has gone so cold that the search would freeze where it stands.
// The temperatures at which a wheel settles differ from one guarantee to the next, so they are
// found as it goes.
constexpr double FirstTemperature = 1.0;
constexpr double Cooling = 0.999;
constexpr std::uint64_t StepsPerTemperature = 1000;
constexpr double WarmingAfterSuccess = 1.1;
constexpr double Frozen = 0.5;            // of the temperature of the last success
constexpr double WarmingWhenFrozen = 1.4; // of the same
constexpr double Lowering = 0.9;          // of the same, each time it froze
constexpr double ColdestSuccess = 0.2;
constexpr double Coldest = 0.05; // frozen before any success
// A step's own work, in sets visited, besides the sets it visits.
constexpr std::uint64_t StepWork = 40;
// A weighing of the tickets for removal takes at most this share of the work, and weighs this
// many tickets at least.
constexpr std::uint64_t WeighingShare = 100;
constexpr std::uint64_t WeighedAtLeast = 8;

// One element of a set that is not empty, each as likely.
TNumberMask RandomElement(TNumberMask set, std::mt19937_64& random) {
    int skip = std::uniform_int_distribution<int>(0, std::popcount(set) - 1)(random);
    for (; skip > 0; --skip) {
        set &= set - 1;
    }
    return set & (~set + 1);
}

class TStream {
public:
    TStream(const TWheelSearchSetting& setting, int index,
            std::array<std::atomic<bool>, SearchStreams>& reached,
            TWheelSearchProgress::TStream* progress)
        : Setting(setting), Index(index), Reached(reached), Progress(progress),
          State(setting.Numbers, setting.TicketSize, setting.Guarantee),
          Random(StreamSeed(setting.Seed, index)) {}

    void Run();

    // The wheel it found: proven, or the one of MostTickets that meets the most.
    const std::vector<TNumberMask>& GetBest() const { return Best; }
    bool IsProven() const { return Proven; }
    std::uint64_t GetBestUnmet() const { return BestUnmet; }
    std::uint64_t GetWork() const { return State.GetWork(); }

private:
    void Greedy();
    TNumberMask GreedyTicket(size_t candidates);
    // How many tickets are weighed for removal: all of them, unless that costs more than a
    // share of the work; then as many as the share buys, drawn at random.
    size_t Weighable() const;
    // Removes the tickets whose sets others meet too; the wheel meets every set.
    void RemoveRedundant();
    // Drops the ticket that alone meets the fewest sets of those weighed.
    void DropOne();
    void Step();
    bool ShouldStop() const;
    void Publish();

    const TWheelSearchSetting& Setting;
    int Index;
    std::array<std::atomic<bool>, SearchStreams>& Reached;
    TWheelSearchProgress::TStream* Progress;
    TCoverState State;
    std::mt19937_64 Random;

    std::vector<TNumberMask> Best;
    bool Proven = false;
    std::uint64_t BestUnmet = std::numeric_limits<std::uint64_t>::max();

    double Temperature = FirstTemperature;
    double SuccessTemperature = 0; // where the last size was met in full; 0: none yet
    std::uint64_t StepsAtTemperature = 0;
};

void TStream::Run() {
    if (Index == 0 && !Setting.Start.empty() &&
        (Setting.MostTickets == 0 || Setting.Start.size() <= Setting.MostTickets)) {
        for (const TNumberMask ticket : Setting.Start) {
            State.AddTicket(ticket);
        }
    }
    if (State.GetTickets().empty()) {
        Greedy();
    }
    for (;;) {
        if (State.GetUnmet() == 0) {
            RemoveRedundant();
            Best = State.GetTickets();
            Proven = true;
            BestUnmet = 0;
            Publish();
            if (Best.size() <= Setting.LowerBound) {
                Reached[static_cast<size_t>(Index)] = true;
                break;
            }
            DropOne();
            if (State.GetUnmet() == 0) {
                continue; // the ticket dropped was not needed: a smaller wheel already
            }
            SuccessTemperature = Temperature;
            Temperature *= WarmingAfterSuccess;
        } else if (!Proven && State.GetUnmet() < BestUnmet) {
            Best = State.GetTickets();
            BestUnmet = State.GetUnmet();
        }
        if (ShouldStop()) {
            break;
        }
        Step();
    }
    Publish();
    if (Progress != nullptr) {
        Progress->Done = true;
    }
}

bool TStream::ShouldStop() const {
    if (State.GetWork() >= Setting.WorkPerStream) {
        return true;
    }
    // A stream before this one has a wheel as small as can be, which wins over this one's.
    for (int i = 0; i < Index; ++i) {
        if (Reached[static_cast<size_t>(i)]) {
            return true;
        }
    }
    return false;
}

void TStream::Publish() {
    if (Progress == nullptr) {
        return;
    }
    Progress->Proven = Proven ? Best.size() : 0;
    Progress->Size = State.GetTickets().size();
    Progress->Unmet = State.GetUnmet();
    Progress->Work = State.GetWork();
}

void TStream::Greedy() {
    const int numbers = Setting.Numbers;
    const int size = Setting.TicketSize;
    const TGuarantee guarantee = Setting.Guarantee;
    // Every number not yet in the ticket is weighed at each step, unless that would take more
    // than a quarter of the work: then a few of them, drawn at random.
    const double perNumber =
        static_cast<double>(Binomial(size - 1, guarantee.Matches - 1)) *
        static_cast<double>(Binomial(numbers - size, guarantee.Drawn - guarantee.Matches));
    const double tickets = std::max<double>(static_cast<double>(Setting.LowerBound) * 1.3, 1.0);
    const double all =
        tickets * (size - guarantee.Matches) * (numbers - guarantee.Matches) * perNumber;
    const double share = static_cast<double>(Setting.WorkPerStream) / 4;
    auto candidates = static_cast<size_t>(numbers);
    if (all > share) {
        candidates =
            std::max<size_t>(2, static_cast<size_t>(share / all * (numbers - guarantee.Matches)));
    }
    while (State.GetUnmet() > 0 &&
           (Setting.MostTickets == 0 || State.GetTickets().size() < Setting.MostTickets)) {
        // Past its share, the start is finished with numbers drawn at random: it must meet
        // every set, however many tickets that takes.
        State.AddTicket(
            GreedyTicket(static_cast<double>(State.GetWork()) < share ? candidates : 1));
        Publish();
    }
}

TNumberMask TStream::GreedyTicket(size_t candidates) {
    const TNumberMask set = State.RandomUnmet(Random);
    TNumberMask ticket = set;
    // T of the set, then the numbers that meet the most sets not yet met.
    while (std::popcount(ticket) > Setting.Guarantee.Matches) {
        ticket &= ~RandomElement(ticket, Random);
    }
    std::vector<int> free;
    while (std::popcount(ticket) < Setting.TicketSize) {
        free.clear();
        for (int number = 0; number < Setting.Numbers; ++number) {
            if ((ticket >> number & 1) == 0) {
                free.push_back(number);
            }
        }
        if (candidates < free.size()) {
            std::shuffle(free.begin(), free.end(), Random);
            free.resize(candidates);
        }
        if (free.size() == 1) {
            ticket |= TNumberMask{1} << free.front();
            continue;
        }
        std::uint64_t bestMet = 0;
        int best = -1;
        int ties = 0;
        for (const int number : free) {
            const std::uint64_t met = State.NewlyMet(ticket, number);
            if (best < 0 || met > bestMet) {
                bestMet = met;
                best = number;
                ties = 1;
            } else if (met == bestMet &&
                       std::uniform_int_distribution<int>(0, ties++)(Random) == 0) {
                best = number;
            }
        }
        ticket |= TNumberMask{1} << best;
    }
    return ticket;
}

size_t TStream::Weighable() const {
    // The sets a ticket meets: j of its numbers, T <= j, and P - j others.
    const TGuarantee& g = Setting.Guarantee;
    std::uint64_t sets = 0;
    for (int held = g.Matches; held <= std::min(Setting.TicketSize, g.Drawn); ++held) {
        sets += Binomial(Setting.TicketSize, held) *
                Binomial(Setting.Numbers - Setting.TicketSize, g.Drawn - held);
    }
    return static_cast<size_t>(
        std::max<std::uint64_t>(WeighedAtLeast, Setting.WorkPerStream / WeighingShare / sets));
}

void TStream::RemoveRedundant() {
    const size_t weighable = Weighable();
    if (State.GetTickets().size() <= weighable) {
        for (size_t i = State.GetTickets().size(); i-- > 0;) {
            if (State.GetTickets().size() > 1 && State.MetOnlyBy(i) == 0) {
                State.RemoveTicket(i);
            }
        }
        return;
    }
    for (size_t tried = 0; tried < weighable && State.GetTickets().size() > 1; ++tried) {
        const size_t i =
            std::uniform_int_distribution<size_t>(0, State.GetTickets().size() - 1)(Random);
        if (State.MetOnlyBy(i) == 0) {
            State.RemoveTicket(i);
        }
    }
}

void TStream::DropOne() {
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    size_t drop = 0;
    int ties = 0;
    const size_t count = State.GetTickets().size();
    const bool all = count <= Weighable();
    for (size_t weighed = 0; weighed < (all ? count : Weighable()); ++weighed) {
        const size_t i =
            all ? weighed : std::uniform_int_distribution<size_t>(0, count - 1)(Random);
        const std::uint64_t only = State.MetOnlyBy(i);
        if (only < fewest) {
            fewest = only;
            drop = i;
            ties = 1;
        } else if (only == fewest && std::uniform_int_distribution<int>(0, ties++)(Random) == 0) {
            drop = i;
        }
    }
    State.RemoveTicket(drop);
}

void TStream::Step() {
    const TNumberMask set = State.RandomUnmet(Random);
    const std::vector<TNumberMask>& tickets = State.GetTickets();
    // A ticket that holds T - 1 of the set, which one number changed makes meet it; else any.
    size_t index = State.RandomNear(set, Random);
    if (index == static_cast<size_t>(-1)) {
        index = std::uniform_int_distribution<size_t>(0, tickets.size() - 1)(Random);
    }
    const TNumberMask ticket = tickets[index];
    const int out = std::countr_zero(RandomElement(ticket & ~set, Random));
    const int in = std::countr_zero(RandomElement(set & ~ticket, Random));
    // What a step costs besides the sets it visits: the picks, the random numbers, the chance.
    State.AddWork(StepWork);
    const std::int64_t delta = State.MoveDelta(index, out, in);
    if (delta <= 0 || std::uniform_real_distribution<double>(0, 1)(Random) <
                          std::exp(-static_cast<double>(delta) / Temperature)) {
        State.ApplyMove();
    }
    if (++StepsAtTemperature < StepsPerTemperature) {
        return;
    }
    StepsAtTemperature = 0;
    Temperature *= Cooling;
    const bool known = SuccessTemperature > 0;
    if (Temperature < (known ? SuccessTemperature * Frozen : Coldest)) {
        if (known) {
            // The last success's temperature may be too warm for this size: look lower.
            SuccessTemperature *= Lowering;
            if (SuccessTemperature < ColdestSuccess) {
                SuccessTemperature = FirstTemperature;
            }
        }
        Temperature = known ? SuccessTemperature * WarmingWhenFrozen : FirstTemperature;
    }
    Publish();
}

} // namespace

TSearchProgressText SearchProgressText(const TWheelSearchProgress& progress,
                                       std::uint64_t workPerStream, double elapsed) {
    std::uint64_t proven = 0;
    for (const auto& stream : progress.Streams) {
        const std::uint64_t size = stream.Proven;
        if (size != 0 && (proven == 0 || size < proven)) {
            proven = size;
        }
    }
    std::uint64_t size = 0;
    std::uint64_t unmet = 0;
    double done = 0;
    for (const auto& stream : progress.Streams) {
        const std::uint64_t at = stream.Size;
        if (at != 0 && (proven == 0 || at < proven) && (size == 0 || stream.Unmet < unmet)) {
            size = at;
            unmet = stream.Unmet;
        }
        done += stream.Done ? 1.0
                            : std::min(1.0, static_cast<double>(stream.Work) /
                                                static_cast<double>(workPerStream));
    }
    done /= static_cast<double>(progress.Streams.size());
    TSearchProgressText text;
    text.Done = done;
    text.Detail = proven != 0 ? std::to_string(proven) + " tickets so far" : "no wheel yet";
    if (size != 0) {
        text.Detail += ", " + std::to_string(unmet) + " sets unmet at " + std::to_string(size);
    }
    if (done > 0.01 && done < 1) {
        text.Detail +=
            ", about " + std::to_string(std::lround(elapsed * (1 - done) / done)) + " s left";
    }
    return text;
}

std::uint64_t StreamSeed(std::uint64_t seed, int stream) {
    // SplitMix64 of the seed and the stream: streams of near seeds share nothing.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(stream + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

TWheelSearchResult SearchWheel(const TWheelSearchSetting& setting, TWheelSearchProgress* progress) {
    std::array<std::atomic<bool>, SearchStreams> reached{};
    std::vector<std::unique_ptr<TStream>> streams;
    streams.reserve(SearchStreams);
    for (int i = 0; i < SearchStreams; ++i) {
        streams.push_back(std::make_unique<TStream>(
            setting, i, reached,
            progress != nullptr ? &progress->Streams[static_cast<size_t>(i)] : nullptr));
    }
    std::vector<std::thread> threads;
    threads.reserve(streams.size());
    for (const std::unique_ptr<TStream>& stream : streams) {
        threads.emplace_back([&stream] { stream->Run(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The smallest proven wheel, else the one that leaves the fewest sets unmet; the first
    // stream's among equals.
    const TStream* best = streams.front().get();
    for (const std::unique_ptr<TStream>& stream : streams) {
        const bool better =
            stream->IsProven() != best->IsProven()
                ? stream->IsProven()
                : (stream->IsProven() ? stream->GetBest().size() < best->GetBest().size()
                                      : stream->GetBestUnmet() < best->GetBestUnmet());
        if (better) {
            best = stream.get();
        }
    }
    std::uint64_t work = 0;
    for (const std::unique_ptr<TStream>& stream : streams) {
        work = std::max(work, stream->GetWork());
    }
    return {best->GetBest(), best->GetBestUnmet(), work};
}

} // namespace numbora
