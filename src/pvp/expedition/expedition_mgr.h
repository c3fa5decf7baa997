#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_mgr.h"
#include "pvp/expedition/expedition_types.h"

namespace MSG {
struct MsgExpeditionBattleRes;
struct MsgExpeditionBoxRwdInfoSync;
struct MsgExpeditionContinueBattleRes;
struct MsgExpeditionEnterTeamRes;
struct MsgExpeditionInfoSync;
struct MsgExpeditionNpcPetInfoRes;
struct MsgExpeditionPetDataSync;
struct MsgExpeditionQuitTeamRes;
struct MsgExpeditionResetRes;
struct MsgExpeditionSweepRes;
struct MsgExpetionBoxGetRes;
struct MsgExpetionBoxRwdInfo;
}  // namespace MSG

namespace wm {

/// The expedition as the server last told it: the run, its pets' wounds and the boxes taken. It checks
/// nothing; every refusal is the server's.
class ExpeditionMgr : public Singleton<ExpeditionMgr>, public IGameModule, public ICheckPetCanDelete {
public:
    void Init() override;
    void Release() override;

    const Ref<MSG::MsgExpeditionInfoSync>& GetExpeditionInfo() const { return expeditionInfo; }
    const Ref<MSG::MsgExpeditionPetDataSync>& GetExpeditionPetData() const { return expeditionPetData; }
    /// Layers beaten in this run; 0 before the first sync.
    std::uint32_t GetPassLevel() const;
    std::uint32_t GetExpeditionTimePeriod() const;
    /// The deepest layer ever passed on that difficulty; 0 when unknown.
    std::uint32_t GetMaxLayer(eExpeditionDiffcultyType difficulty) const;
    /// Whether some pet of the run can still fight.
    bool HasPetWithHp() const;

    std::uint32_t GetBuyBoxCnt(std::uint32_t boxCfgId) const;
    bool IsBoxFreeGet(std::uint32_t boxCfgId) const;
    /// How often one box may be bought, by the VIP level.
    std::uint32_t GetBuyBoxMaxCnt() const;

    void GetBoxReq(std::uint32_t boxCfgId, bool isFreeGet);
    void NpcPetInfoReq();

    /// The expedition never keeps a pet from being given away.
    bool IsCanPetDelete(std::uint64_t) override { return true; }
    ePetCanDeleteType GetPetCanDeleteType() override { return ePetCanDeleteType::ePCDT_Expedition; }

    Event<Ref<MSG::MsgExpeditionInfoSync>> OnExpeditionInfoSync;
    Event<Ref<MSG::MsgExpeditionPetDataSync>> OnExpeditionPetDataSync;
    Event<Ref<MSG::MsgExpeditionBoxRwdInfoSync>> OnExpeditionBoxRwdInfoSync;
    Event<Ref<MSG::MsgExpeditionEnterTeamRes>> OnExpeditionEnterTeamResAction;
    Event<Ref<MSG::MsgExpeditionQuitTeamRes>> OnExpeditionQuitTeamResAction;
    Event<Ref<MSG::MsgExpeditionResetRes>> OnExpeditionResetAction;
    Event<Ref<MSG::MsgExpeditionBattleRes>> OnExpeditionBattleAction;
    Event<Ref<MSG::MsgExpeditionContinueBattleRes>> OnExpeditionContinueBattleAction;
    Event<Ref<MSG::MsgExpetionBoxGetRes>> OnExpeditionBoxRwdGetRes;
    Event<Ref<MSG::MsgExpeditionNpcPetInfoRes>> OnExpeditionNpcPetInfoRes;
    Event<eExpeditionDiffcultyType> OnUnlockDiffcultyTypeAction;
    Event<> OnSweepAction;

private:
    void onInfoSync(Ref<MSG::MsgExpeditionInfoSync> sync);
    void onPetDataSync(Ref<MSG::MsgExpeditionPetDataSync> sync);
    void onBoxRwdSync(Ref<MSG::MsgExpeditionBoxRwdInfoSync> sync);
    void onSweepRes(Ref<MSG::MsgExpeditionSweepRes> reply);
    void onDisconnectAction();

    Ref<MSG::MsgExpeditionInfoSync> expeditionInfo;
    Ref<MSG::MsgExpeditionPetDataSync> expeditionPetData;
    eExpeditionDiffcultyType passDiffcultyType = eExpeditionDiffcultyType::eEDT_None;
    OrderedMap<std::uint32_t, Ref<MSG::MsgExpetionBoxRwdInfo>> boxInfoDict;
};

}  // namespace wm
