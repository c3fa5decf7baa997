// Our codec against libprotobuf's generated classes. Both decode into a new record and encode into a new
// string, as the client does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "bench/support/usage.h"
#include "protocol/codec.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/world/walk.pb.h"
#include "stock/pets/pet_collection.pb.h"
#include "stock/world/walk.pb.h"

namespace wm {
namespace {

// Values vary with the number, so the pets of one sync differ from each other, yet every run gets
// the same data and both libraries face the same work.
Ref<MSG::MsgPetInfo> SamplePet(std::uint32_t number) {
    constexpr std::uint32_t kSkills = 4;
    constexpr std::uint32_t kStats = 6;
    auto pet = MakeRef<MSG::MsgPetInfo>();
    // More than 32 bits can hold, so the id has to travel as a 64-bit value.
    pet->petObjId = 7'000'000'000 + number;
    pet->petCfgId = 1 + number % 300;
    pet->level = 1 + number % 100;
    pet->exp = number * 397;
    pet->hp = 20 + number;
    pet->catchBallId = 100001;
    pet->petName = number % 4 == 0 ? "Little Bramble" : "";
    pet->petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    for (std::uint32_t stat = 0; stat < kStats; ++stat) {
        // Stays within 0 to 31: pet 30 has (30 + 7) % 32 = 5 for stat 1.
        pet->individualValue.push_back((number + stat * 7) % 32);
        pet->effortValue.push_back(number * stat % 253);
        pet->poolEffortValue.push_back(stat);
        pet->intimacyAttrValue.push_back(number % 50);
        // Exactly one stat of the six is locked: for pet 8 it is stat 2.
        pet->intimacyAttrLock.push_back(stat == number % kStats);
        pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
    }
    for (std::uint32_t slot = 1; slot <= kSkills; ++slot) {
        auto skill = MakeRef<MSG::MsgPetSkillInfo>();
        skill->skillIndex = slot;
        skill->skillId = number * slot % 700;
        skill->curentPP = skill->maxPP = 20;
        pet->skillInfo.push_back(skill);
    }
    return pet;
}

// A case for `Decode` and `Encode`, which need three things from it: our record type,
// libprotobuf's type for the same message, and a sample. This is the large one, 500 pets with
// nested records and lists.
struct Storage {
    using Ours = MSG::MsgBagPetSync;
    using Stock = stock::MsgBagPetSync;

    static Ours Sample() {
        constexpr std::uint32_t kPets = 500;
        Ours sync;
        for (std::uint32_t number = 1; number <= kPets; ++number) {
            auto slot = MakeRef<MSG::MsgBagPetInfo>();
            slot->posIndex = number;
            slot->petInfo = SamplePet(number);
            sync.bagPetInfos.push_back(slot);
        }
        return sync;
    }
};

// The small case: one flat record of six numbers, where the fixed cost of a call weighs more than
// the data.
struct Walk {
    using Ours = MSG::WalkBrocast;
    using Stock = stock::WalkBrocast;

    static Ours Sample() {
        Ours walk;
        walk.objecttype = 2;
        walk.objid = 48213;
        walk.sceneid = 1001;
        walk.x = 132.5F;
        walk.y = 4.25F;
        walk.z = -87.75F;
        return walk;
    }
};

/// Ours and libprotobuf take turns, in rounds of a few milliseconds, and the figure is the median of the
/// rounds' ratios: a load on the machine that comes and goes then weighs on both alike.
constexpr int kRoundPairs = 100;
constexpr double kRoundMilliseconds = 2;

/// What one side does `count` times in a round.
using Round = std::function<void(int count)>;

// Gives the time of the whole round; the caller divides by `count`.
double TimeRound(const Round& round, int count) {
    const double start = bench::ThreadMilliseconds();
    round(count);
    return bench::ThreadMilliseconds() - start;
}

/// Enough repetitions that a round of the slower side lasts `kRoundMilliseconds`.
int RepetitionsOfARound(const Round& ours, const Round& stock) {
    int count = 1;
    // The count doubles until the slower side is long enough. If one repetition takes 0.3 ms,
    // rounds of 1, 2, 4 and 8 take 0.3, 0.6, 1.2 and 2.4 ms, so the count is 8. Both sides then
    // use the same count.
    while (std::max(TimeRound(ours, count), TimeRound(stock, count)) < kRoundMilliseconds) {
        count *= 2;
    }
    return count;
}

// Takes a copy, so sorting leaves the caller's list in its order. The list must not be empty. With
// an even number of values it gives the upper of the middle two: the 51st of 100.
double Median(List<double> values) {
    std::ranges::sort(values);
    return values[values.Count() / 2];
}

/// Each pair of rounds starts with the other side, so that neither always finds the caches warm.
void Compare(benchmark::State& state, const Round& ours, const Round& stock) {
    const int count = RepetitionsOfARound(ours, stock);
    List<double> oursTimes;
    List<double> stockTimes;
    List<double> ratios;
    for (auto _ : state) {
        // The ratios collected so far number the pair: pairs 0, 2, 4 start with ours, pairs 1, 3,
        // 5 with libprotobuf.
        const bool isOursFirst = ratios.Count() % 2 == 0;
        const double first = TimeRound(isOursFirst ? ours : stock, count);
        const double second = TimeRound(isOursFirst ? stock : ours, count);
        // Whichever side ran first, its time goes to its own list, as milliseconds per repetition.
        oursTimes.push_back((isOursFirst ? first : second) / count);
        stockTimes.push_back((isOursFirst ? second : first) / count);
        // Both times come from the same pair, run back to back. Below 1 ours is faster: 0.5 means
        // half the time.
        ratios.push_back(oursTimes.back() / stockTimes.back());
    }
    constexpr double kMicroseconds = 1e3;
    state.counters["ours us"] = Median(oursTimes) * kMicroseconds;
    state.counters["libprotobuf us"] = Median(stockTimes) * kMicroseconds;
    // The median of the ratios, not the ratio of the two medians above, and the two can differ.
    // Pairs of 1 and 2, 3 and 3, 2 and 8 give ratios 0.5, 1 and 0.25, so 0.5 here, while the
    // medians 2 and 3 would give 0.67.
    state.counters["against libprotobuf"] = Median(ratios);
}

// Both sides read the same bytes, written once by our encoder. The record is declared inside the
// loop, so building and destroying it counts for both.
template <class Case>
void Decode(benchmark::State& state) {
    const std::string bytes = EncodeRecord(Case::Sample());
    const auto ours = [&](int count) {
        for (int time = 0; time < count; ++time) {
            typename Case::Ours record;
            benchmark::DoNotOptimize(DecodeRecord(bytes, record));
        }
    };
    const auto stock = [&](int count) {
        for (int time = 0; time < count; ++time) {
            typename Case::Stock message;
            // The partial form does not fail when required fields are absent.
            benchmark::DoNotOptimize(message.ParsePartialFromString(bytes));
        }
    };
    Compare(state, ours, stock);
}

template <class Case>
void Encode(benchmark::State& state) {
    const auto record = Case::Sample();
    typename Case::Stock message;
    // Libprotobuf's message is filled from our encoding, so both sides hold the same content. If
    // it cannot be parsed, the benchmark is reported as an error and returns before anything is
    // timed.
    if (!message.ParseFromString(EncodeRecord(record))) {
        state.SkipWithError("libprotobuf refuses the sample");
        return;
    }
    const auto ours = [&](int count) {
        for (int time = 0; time < count; ++time) {
            benchmark::DoNotOptimize(EncodeRecord(record));
        }
    };
    const auto stock = [&](int count) {
        for (int time = 0; time < count; ++time) {
            // Returns a new string each time, as ours does, and leaves out the check for required
            // fields.
            benchmark::DoNotOptimize(message.SerializePartialAsString());
        }
    };
    Compare(state, ours, stock);
}

// One iteration is one pair of rounds, so the time the library prints covers many repetitions of
// both sides. The counters hold the figures for a single operation.
BENCHMARK(Decode<Storage>)->Name("Codec/Storage500/Decode")->Iterations(kRoundPairs);
BENCHMARK(Encode<Storage>)->Name("Codec/Storage500/Encode")->Iterations(kRoundPairs);
BENCHMARK(Decode<Walk>)->Name("Codec/Walk/Decode")->Iterations(kRoundPairs);
BENCHMARK(Encode<Walk>)->Name("Codec/Walk/Encode")->Iterations(kRoundPairs);

}  // namespace
}  // namespace wm
