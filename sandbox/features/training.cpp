// Training a pet's stats with training weights, and breaking through to the next stage for gold. The changed
// pet goes out before each reply; a request that cannot be met gets no reply.

#include <algorithm>

#include "config/const_value_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_train_break_config.h"
#include "pets/tables/pet_train_config.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/train.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// The client numbers the stats from 1 to 6 and the pet's list from 0 to 5. A pet whose list has
// another length is not trained at all.
constexpr int kStatCount = 6;

/// The highest level of a stage; 0 for none.
std::uint32_t StageCap(Session& session, std::uint32_t degree, std::uint32_t subDegree) {
    // Staying at 0 means that no row belongs to the stage. OnBreak reads that as "there is no such
    // stage", and OnTrain then refuses, since no level is below 0.
    std::uint32_t cap = 0;
    for (const auto& [level, row] : Table<PetTrainConfig>(session.Server(), "PetTrain").config) {
        if (row->Degree == degree && row->SubDegree == subDegree) {
            cap = std::max(cap, row->TrainLv);
        }
    }
    return cap;
}

// Both handlers dereference the stage record and the stat entries right after this check, so it
// has to come first.
bool IsPetTrainable(const Ref<MSG::MsgPetInfo>& pet) {
    return pet && !pet->isEgg && pet->petTrainDegreeInfo && pet->petTrainInfo.Count() == kStatCount;
}

void OnTrain(Session& session, const MSG::MsgPetTrainUpLvReq& request) {
    const auto pet = PetInPlace(session, request.srcPetPosInfo->container, request.srcPetPosInfo->posIndex);
    // An attrType of 0 becomes -1 here, and HasIndex is asked before the list is read.
    const int stat = static_cast<int>(request.attrType) - 1;
    if (!IsPetTrainable(pet) || !pet->petTrainInfo.HasIndex(stat) || request.useItemInfo.size() != 1) {
        return;
    }
    const auto& use = *request.useItemInfo.front();
    const auto item = FindItem(session, use.itemId);
    const auto species = Table<PetConfig, int>(session.Server(), "pet").GetConfig(pet->petCfgId);
    // A reference into the pet itself, so the new level and experience are already in place when
    // SendPet runs.
    MSG::MsgPetTrainInfo& entry = *pet->petTrainInfo[stat];
    const std::uint32_t cap =
        StageCap(session, pet->petTrainDegreeInfo->degree, pet->petTrainDegreeInfo->subDegree);
    // TakeItem stands last because it spends the weights: a wrong item or a stat already at its
    // cap ends the request before anything is used up.
    if (!item || item->ItemType != eItemType::eIT_TrainMaterial || entry.level >= cap ||
        !TakeItem(session, use.itemId, use.useNumber)) {
        return;
    }
    const auto& levels = Table<PetTrainConfig>(session.Server(), "PetTrain");
    entry.exp += static_cast<std::uint32_t>(item->Param1) * use.useNumber;
    // The row of the present level holds the price of leaving it, so it is fetched again after
    // each step. With prices of 100 and then 150, 270 points raise level 3 to 5 and leave 20 over.
    for (auto row = levels.GetConfig(entry.level, false); row && entry.level < cap;
         row = levels.GetConfig(entry.level, false)) {
        // The price depends on the species' rank as well as on the level. A price of 0 ends the
        // climb; otherwise such a row would give its level away.
        const std::uint32_t need = row->GetNeedExp(species->TrainRank);
        if (need == 0 || entry.exp < need) {
            break;
        }
        entry.exp -= need;
        ++entry.level;
    }
    // What is left over at the cap is dropped, so the stat starts the next stage from 0
    // experience.
    if (entry.level >= cap) {
        entry.exp = 0;
    }
    SendPet(session, pet->petObjId);
    MSG::MsgPetTrainUpLvRes reply;
    reply.srcPetPosInfo = request.srcPetPosInfo;
    reply.attrType = request.attrType;
    session.Send(MSG_PETTRAIN_UPLV_RES, reply);
}

void OnBreak(Session& session, const MSG::MsgPetTrainBreakReq& request) {
    const auto pet = PetInPlace(session, request.srcPetPosInfo->container, request.srcPetPosInfo->posIndex);
    if (!IsPetTrainable(pet)) {
        return;
    }
    MSG::MsgPetTrainDegreeInfo& stage = *pet->petTrainDegreeInfo;
    const std::uint32_t cap = StageCap(session, stage.degree, stage.subDegree);
    // One stat below the cap is enough to hold the whole pet back.
    const bool isAllAtCap = !pet->petTrainInfo.Any([cap](const auto& entry) { return entry->level < cap; });
    Ref<PetTrainBreakConfig> cost;
    for (const auto& [id, row] : Table<PetTrainBreakConfig>(session.Server(), "PetTrainBreak").config) {
        if (row->Degree == stage.degree && row->SubDegree == stage.subDegree) {
            cost = row;
        }
    }
    // A stage exists if the table has levels for it. From degree 1, sub-degree 2, the next is (1,
    // 3) if that has rows, otherwise (2, 0); with neither, the pet is at its last stage.
    const bool hasNextSub = StageCap(session, stage.degree, stage.subDegree + 1) > 0;
    const bool hasNext = hasNextSub || StageCap(session, stage.degree + 1, 0) > 0;
    // The gold is taken by the last condition, so a refusal for any other reason costs nothing.
    if (!isAllAtCap || !cost || !hasNext || pet->star < cost->StarLimit ||
        !TakeCurrency(session, eCurrencyType::eCT_Gold, cost->CostGold)) {
        return;
    }
    if (hasNextSub) {
        ++stage.subDegree;
    } else {
        ++stage.degree;
        stage.subDegree = 0;
    }
    SendPet(session, pet->petObjId);
    MSG::MsgPetTrainBreakRes reply;
    reply.srcPetPosInfo = request.srcPetPosInfo;
    session.Send(MSG_PETTRAIN_BREAK_RES, reply);
}

/// One for one, for the fee of the given item's rank; both must be training weights of the same rank.
void OnSwapWeights(Session& session, const MSG::MsgPetTrainItemChangeReq& request) {
    const auto from = FindItem(session, request.srcItemId);
    const auto to = FindItem(session, request.targetItemId);
    // The count is checked here because the weights are taken only after the diamonds are paid.
    if (!from || !to || from->ItemType != eItemType::eIT_TrainMaterial || to->ItemType != from->ItemType ||
        to->Rank != from->Rank || request.number == 0 || ItemCount(session, from->ID) < request.number) {
        return;
    }
    // The rank is part of the row's name: rank 3 reads "PetTrain_ItemSwitch_Rank3_CostDiamond".
    // Without such a row the swap is free.
    const auto fee =
        Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
            .GetConfig(Format("PetTrain_ItemSwitch_Rank{0}_CostDiamond", static_cast<int>(from->Rank)),
                       false);
    // Multiplied in 64 bits: a fee of 50 for 100,000,000 weights is 5,000,000,000, more than 32
    // bits hold.
    const std::uint64_t cost = std::uint64_t{fee ? fee->GetUIntValue() : 0} * request.number;
    if (!TakeCurrency(session, eCurrencyType::eCT_Diamond, cost)) {
        return;
    }
    TakeItem(session, from->ID, request.number);
    GiveItem(session, to->ID, request.number);
    MSG::MsgPetTrainItemChangeRes reply;
    reply.srcItemId = request.srcItemId;
    reply.targetItemId = request.targetItemId;
    reply.number = request.number;
    session.Send(MSG_PETTRAIN_ITEMCHANGE_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_PETTRAIN_UPLV_REQ, OnTrain);
WM_SANDBOX_HANDLER(MSG_PETTRAIN_ITEMCHANGE_REQ, OnSwapWeights);
WM_SANDBOX_HANDLER(MSG_PETTRAIN_BREAK_REQ, OnBreak);

}  // namespace
}  // namespace wm::sandbox
