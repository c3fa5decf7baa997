#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "pets/pet_mgr.h"

namespace MSG {
struct MsgArenaAddpetToTeamRes;
struct MsgArenaBuyArenaInviteRes;
struct MsgArenaDefeatedDeleteSync;
struct MsgArenaDefeatedInfoSync;
struct MsgArenaDefeatedItem;
struct MsgArenaFightDeafeatedRes;
struct MsgArenaFightPlayerItem;
struct MsgArenaFightRes;
struct MsgArenaInfoSync;
struct MsgArenaPetAttrRes;
struct MsgArenaPetTeamSync;
struct MsgArenaRankItem;
struct MsgArenaRankListRes;
struct MsgArenaRefreshPlayerListRes;
struct MsgArenaRemovePetFromTeamRes;
struct MsgArenaReportInfo;
struct MsgArenaReportSync;
struct MsgArenaSwitchPetTeamPetRes;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

enum class ePlayerArenaPetTeamType : int { ePAPTT_Attack = 1, ePAPTT_Defend = 2 };

/// The arena as the server last told it: info, rivals, the two teams, who beat the defence, reports and the
/// weekday rule on pet attributes.
class ArenaMgr : public Singleton<ArenaMgr>, public IGameModule, public ICheckPetCanDelete {
public:
    static constexpr int kMaxTeamPets = 6;
    static constexpr int kMaxReports = 20;
    static constexpr std::uint32_t kRankListInterval = 600;

    void Init() override;
    void Release() override;

    /// None before the first sync and after a disconnect.
    const Ref<MSG::MsgArenaInfoSync>& GetArenaInfo() const { return msgInfo; }
    std::uint32_t GetRankIndex() const;
    std::uint32_t GetArenaPoint() const;
    const OrderedMap<std::uint64_t, Ref<MSG::MsgArenaFightPlayerItem>>& GetAllFightPlayer() const {
        return fightPlayerDict;
    }
    const List<Ref<MSG::MsgArenaRankItem>>& GetAllRankList() const { return rankItemList; }
    const OrderedMap<std::uint64_t, Ref<MSG::MsgArenaDefeatedItem>>& GetAllDefeatedItem() const {
        return arenaDefeatedDict;
    }
    /// Oldest first.
    const List<Ref<MSG::MsgArenaReportInfo>>& GetArenaReportInfoList() const { return reportInfoList; }

    /// In team order, up to the first id of 0, without the pets that the player no longer has.
    List<Ref<MSG::MsgPetInfo>> GetPetList(ePlayerArenaPetTeamType team) const;
    List<ePetAttributeType> GetAllowPetAttrListWeekDay(int weekDay) const;

    /// Counted down from the last sync; 0 without one.
    std::uint32_t GetAddFightCntLeftTime() const;
    std::uint32_t GetRefreshLeftTime() const;

    /// The defence team is what others fight, so its pets stay.
    bool IsCanPetDelete(std::uint64_t petId) override;
    ePetCanDeleteType GetPetCanDeleteType() override { return ePetCanDeleteType::ePCDT_Arena; }

    /// At most once in `kRankListInterval` seconds, and only with the arena open.
    void RankListReq();
    /// A rule already held is raised at once; the fresh one follows with the reply.
    void ArenaPetAttrReq();
    void ChallengeReq(std::uint32_t index);
    void RefreshPlayerListReq(bool costDiamond);
    void AddPetReq(ePlayerArenaPetTeamType team, std::uint64_t petId);
    void RemovePetReq(ePlayerArenaPetTeamType team, std::uint64_t petId);
    void ShowFormation(ePlayerArenaPetTeamType team);

    Event<> OnArenaInfoAction;
    Event<> OnArenaRankAction;
    Event<> OnRefreshPlayerListAction;
    Event<> OnPetTeamInfoAction;
    Event<> OnBuyArenaInviteAction;
    Event<Ref<MSG::MsgArenaFightRes>> OnArenaFightResAction;
    Event<> OnArenaDefeatedInfoAction;
    Event<Ref<MSG::MsgArenaFightDeafeatedRes>> OnArenaFightDefeatedResAction;
    Event<> onArenaPetAttrResAciton;

private:
    using Team = List<std::uint64_t>;

    void onInfoSync(Ref<MSG::MsgArenaInfoSync> sync);
    void onArenaRankRes(Ref<MSG::MsgArenaRankListRes> reply);
    void onArenaPlayerListRes(Ref<MSG::MsgArenaRefreshPlayerListRes> reply);
    void onPetTeamSync(Ref<MSG::MsgArenaPetTeamSync> sync);
    void onAddPetRes(Ref<MSG::MsgArenaAddpetToTeamRes> reply);
    void onRemovePetRes(Ref<MSG::MsgArenaRemovePetFromTeamRes> reply);
    void onSwitchPetRes(Ref<MSG::MsgArenaSwitchPetTeamPetRes> reply);
    void onBuyArenaInviteRes() { OnBuyArenaInviteAction(); }
    void onArenaFightRes(Ref<MSG::MsgArenaFightRes> reply);
    void onArenaDefeatedInfoSync(Ref<MSG::MsgArenaDefeatedInfoSync> sync);
    void onArenaDefeatedDeleteSync(Ref<MSG::MsgArenaDefeatedDeleteSync> sync);
    void onArenaFightDefeatedRes(Ref<MSG::MsgArenaFightDeafeatedRes> reply);
    void onArenaReportSync(Ref<MSG::MsgArenaReportSync> sync);
    void onArenaPetAttrRes(Ref<MSG::MsgArenaPetAttrRes> reply);
    void OnEnterMainGameAction();
    void OnDisConnecAction();

    /// None for a type that is no team.
    Ref<Team> TeamOf(std::uint32_t type) const;
    std::uint32_t LeftSince(std::uint32_t leftAtSync) const;

    Ref<MSG::MsgArenaInfoSync> msgInfo;
    std::uint32_t syncInfoTime = 0;
    OrderedMap<ePlayerArenaPetTeamType, Ref<Team>> petListDict;
    List<Ref<MSG::MsgArenaRankItem>> rankItemList;
    OrderedMap<std::uint64_t, Ref<MSG::MsgArenaFightPlayerItem>> fightPlayerDict;
    OrderedMap<std::uint64_t, Ref<MSG::MsgArenaDefeatedItem>> arenaDefeatedDict;
    Ref<MSG::MsgArenaPetAttrRes> arenaPetAttrRes;
    std::uint32_t reqRankTime = 0;
    List<Ref<MSG::MsgArenaReportInfo>> reportInfoList;
};

}  // namespace wm
