// Our codec against libprotobuf's generated classes. Both decode into a new record and encode into a new
// string, as the client does.
#include <benchmark/benchmark.h>

#include "protocol/codec.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/world/walk.pb.h"
#include "stock/pets/pet_collection.pb.h"
#include "stock/world/walk.pb.h"

namespace wm {
namespace {

Ref<MSG::MsgPetInfo> SamplePet(std::uint32_t number) {
    constexpr std::uint32_t kSkills = 4;
    constexpr std::uint32_t kStats = 6;
    auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = 7'000'000'000 + number;
    pet->petCfgId = 1 + number % 300;
    pet->level = 1 + number % 100;
    pet->exp = number * 397;
    pet->hp = 20 + number;
    pet->catchBallId = 100001;
    pet->petName = number % 4 == 0 ? "Little Bramble" : "";
    pet->petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    for (std::uint32_t stat = 0; stat < kStats; ++stat) {
        pet->individualValue.push_back((number + stat * 7) % 32);
        pet->effortValue.push_back(number * stat % 253);
        pet->poolEffortValue.push_back(stat);
        pet->intimacyAttrValue.push_back(number % 50);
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

template <class Case>
void DecodeOurs(benchmark::State& state) {
    const std::string bytes = EncodeRecord(Case::Sample());
    for (auto _ : state) {
        typename Case::Ours record;
        benchmark::DoNotOptimize(DecodeRecord(bytes, record));
    }
}

template <class Case>
void DecodeStock(benchmark::State& state) {
    const std::string bytes = EncodeRecord(Case::Sample());
    for (auto _ : state) {
        typename Case::Stock message;
        benchmark::DoNotOptimize(message.ParsePartialFromString(bytes));
    }
}

template <class Case>
void EncodeOurs(benchmark::State& state) {
    const auto record = Case::Sample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeRecord(record));
    }
}

template <class Case>
void EncodeStock(benchmark::State& state) {
    typename Case::Stock message;
    if (!message.ParseFromString(EncodeRecord(Case::Sample()))) {
        state.SkipWithError("libprotobuf refuses the sample");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(message.SerializePartialAsString());
    }
}

BENCHMARK(DecodeOurs<Storage>)->Name("Codec/Storage500/Decode/Ours");
BENCHMARK(DecodeStock<Storage>)->Name("Codec/Storage500/Decode/Libprotobuf");
BENCHMARK(EncodeOurs<Storage>)->Name("Codec/Storage500/Encode/Ours");
BENCHMARK(EncodeStock<Storage>)->Name("Codec/Storage500/Encode/Libprotobuf");
BENCHMARK(DecodeOurs<Walk>)->Name("Codec/Walk/Decode/Ours");
BENCHMARK(DecodeStock<Walk>)->Name("Codec/Walk/Decode/Libprotobuf");
BENCHMARK(EncodeOurs<Walk>)->Name("Codec/Walk/Encode/Ours");
BENCHMARK(EncodeStock<Walk>)->Name("Codec/Walk/Encode/Libprotobuf");

}  // namespace
}  // namespace wm
