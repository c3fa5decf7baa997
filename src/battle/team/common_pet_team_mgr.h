#pragma once

#include "battle/team/common_pet_team_type.h"
#include "pets/pet_mgr.h"

namespace MSG {
struct MsgCommonPetTeamAddpetToTeamRes;
struct MsgCommonPetTeamInfoSync;
struct MsgCommonPetTeamRemovePetFromTeamRes;
struct MsgCommonPetTeamSwitchPetTeamPetRes;
}  // namespace MSG

namespace wm {

/// The teams that the server keeps for the game modes.
class CommonPetTeamMgr : public Singleton<CommonPetTeamMgr>, public IGameModule, public ICheckPetCanDelete {
public:
    void Init() override;
    void Release() override;

    /// In team order, up to the first id of 0, without the pets that the player no longer has.
    List<Ref<MSG::MsgPetInfo>> GetPetList(eCommonPetTeamType kind) const;
    bool IsContainPetId(eCommonPetTeamType kind, std::uint64_t petId) const;

    // A request that could change nothing is not sent. The team changes with the reply.
    void AddPetReq(eCommonPetTeamType kind, std::uint64_t petId);
    void RemovePetReq(eCommonPetTeamType kind, std::uint64_t petId);
    void SwitchPetReq(eCommonPetTeamType kind, std::uint64_t petId1, std::uint64_t petId2);

    /// The forest, conquest and detective teams hold on to their pets.
    bool IsCanPetDelete(std::uint64_t petId) override;
    ePetCanDeleteType GetPetCanDeleteType() override;

    Event<eCommonPetTeamType> OnPetTeamInfoAction;

private:
    using Team = List<std::uint64_t>;

    void OnInfoSync(Ref<MSG::MsgCommonPetTeamInfoSync> sync);
    void OnAddRes(Ref<MSG::MsgCommonPetTeamAddpetToTeamRes> reply);
    void OnRemoveRes(Ref<MSG::MsgCommonPetTeamRemovePetFromTeamRes> reply);
    void OnSwitchRes(Ref<MSG::MsgCommonPetTeamSwitchPetTeamPetRes> reply);
    void OnDisConnecAction();

    /// Empty until the server has sent that team.
    Ref<Team> TeamOf(eCommonPetTeamType kind) const { return petListDict.Get(kind); }

    OrderedMap<eCommonPetTeamType, Ref<Team>> petListDict;
    eCommonPetTeamType checkPetTeamType{};
};

}  // namespace wm
