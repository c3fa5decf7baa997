/*
 * Keeps the player's dex records by species id, fed by sync messages and emptied on disconnect.
 * Init subscribes to both events and Release drops both subscriptions. The queries read the same
 * dictionary, so their answers change only with those two events, and OnPetDexUpdateAction tells
 * listeners after each sync.
 */
#include "pets/dex/pet_dex_mgr.h"

#include "net/net_mgr.h"
#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/dex.pb.h"

namespace wm {

WM_GAME_MODULE(PetDexMgr);

void PetDexMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_PETDEX_SYNC, this, &PetDexMgr::OnPetDexSync);
    NetMgr::Instance().OnDisconnectAction.Add(this, &PetDexMgr::onDisconnectAction);
}

void PetDexMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    NetMgr::Instance().OnDisconnectAction.RemoveAll(this);
}

Ref<MSG::MsgPetDexInfo> PetDexMgr::GetPetDexInfo(std::uint32_t speciesId) const {
    return petDexDict.Get(speciesId);
}

bool PetDexMgr::IsHave(std::uint32_t speciesId) const {
    const Ref<MSG::MsgPetDexInfo> record = GetPetDexInfo(speciesId);
    return record && record->isCatched;
}

int PetDexMgr::GetCatchedPetDexCnt() const {
    return petDexDict.Values().FindAll([](const auto& record) { return record->isCatched; }).Count();
}

int PetDexMgr::GetCatchedPetDexShinyCnt() const {
    return petDexDict.Values().FindAll([](const auto& record) { return record->isShiny; }).Count();
}

// The first records ready the model of the dex's first species, so that the dex opened on it does not wait
// for its parsing.
void PetDexMgr::OnPetDexSync(Ref<MSG::MsgPetDexSync> sync) {
    const List<Ref<PetConfig>>& order = PetDexConfigMgr::Instance().PetDexOrderList();
    // Must run before the merge below, since an empty dictionary is what marks the first batch. A
    // disconnect empties it, so the first batch after that readies the model again.
    if (petDexDict.empty() && !sync->petDex.empty() && !order.empty() && order.front()) {
        PetTool::ReadyPetObjectSkin(static_cast<std::uint32_t>(order.front()->ID), false);
    }
    for (const Ref<MSG::MsgPetDexInfo>& record : sync->petDex) {
        // Records are merged by species id: those that this message does not mention stay.
        petDexDict.Set(record->petId, record);
    }
    // Raised once after the whole batch, so listeners never count a half-merged one.
    OnPetDexUpdateAction();
}

}  // namespace wm
