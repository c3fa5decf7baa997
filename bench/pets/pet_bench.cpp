/*
 * Measures how long the client takes to turn one encoded storage sync of many pets into stored
 * records. The message is built and encoded once, then the same frame is dispatched in every
 * iteration, so neither building nor encoding is timed. The pet manager is initialised before the
 * first dispatch and released after its count has been read.
 */
#include <benchmark/benchmark.h>

#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/codec.h"
#include "protocol/pets/pet_collection.pb.h"

namespace wm {

namespace {

// Fills every per-stat list with six entries and adds four skills, so that decoding has many small
// lists and nested records to build. The nested records keep their default values.
Ref<MSG::MsgPetInfo> GrownPet(std::uint32_t id) {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = id;
    pet->petName = "Biscuit";
    pet->petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    for (int stat = 0; stat < 6; ++stat) {
        pet->individualValue.push_back(31);
        pet->effortValue.push_back(85);
        pet->poolEffortValue.push_back(10);
        pet->intimacyAttrValue.push_back(450);
        pet->intimacyAttrLock.push_back(false);
        pet->degreeItemId.push_back(42001 + stat);
        pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
        pet->runeData.push_back(MakeRef<MSG::MsgRuneDataInfo>());
    }
    for (int slot = 0; slot < 4; ++slot) {
        pet->skillInfo.push_back(MakeRef<MSG::MsgPetSkillInfo>());
    }
    return pet;
}

// From the frame to the stored records, replacing those of the sync before.
void PetStorageSync(benchmark::State& state) {
    MSG::MsgBagPetSync sync;
    // Slots start at 1, and the slot number doubles as the pet's id, so no two pets share one.
    for (std::uint32_t slot = 1; slot <= state.range(0); ++slot) {
        const auto entry = MakeRef<MSG::MsgBagPetInfo>();
        entry->posIndex = slot;
        entry->petInfo = GrownPet(slot);
        sync.bagPetInfos.push_back(entry);
    }
    const Frame frame(MSG_PET_BAG_INFO_SYNC, EncodeRecord(sync));
    PetMgr::Instance().Init();
    for (auto _ : state) {
        NetMgr::Instance().Dispatch(frame);
    }
    // Read before the release below. With the argument 500 it should show 500 however many times
    // the frame was dispatched, since each sync replaces the last.
    state.counters["pets"] = PetMgr::Instance().GetBagAllPetInfo().Count();
    PetMgr::Instance().Release();
}

BENCHMARK(PetStorageSync)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace wm
