#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/pet_container_pos.h"

namespace MSG {
struct MsgBagPetSync;
struct MsgPetDeleteSync;
struct MsgPetGetNewPetSync;
struct MsgPetInfo;
struct MsgPetLockRes;
struct MsgPetPosInfo;
struct MsgPetResetInfoRes;
struct MsgPetResetRes;
struct MsgPetRuneSync;
struct MsgTeamPetSync;
}  // namespace MSG

namespace wm {

/// Lets a feature that holds pets keep them from being released, exchanged or used up.
class ICheckPetCanDelete {
public:
    virtual ~ICheckPetCanDelete() = default;

    virtual bool IsCanPetDelete(std::uint64_t petId) = 0;

    /// The reason of the last refusal.
    virtual ePetCanDeleteType GetPetCanDeleteType() = 0;
};

/// The player's team and storage (the "bag"), as the server sent them. The records are shared and for reading
/// only. A pet id is a record's `petObjId`, and a `petCfgId` a species.
class PetMgr : public Singleton<PetMgr>, public IGameModule {
public:
    using PetsBySlot = OrderedMap<std::uint32_t, Ref<MSG::MsgPetInfo>>;

    static constexpr int kTeamSize = 6;
    static constexpr std::uint32_t kMaxBagCapacity = 900;

    void Init() override;
    void Release() override;
    void OnDisConnecAction();

    const PetsBySlot& GetTeamAllPetInfo() const { return teamPetDict; }
    const PetsBySlot& GetBagAllPetInfo() const { return bagPetDict; }

    /// The storage first.
    List<Ref<MSG::MsgPetInfo>> GetAllPetInfo(bool isIncludeTeam) const;

    /// These rebuild the extra values of the record that they find.
    Ref<MSG::MsgPetInfo> GetTeamPetInfo(std::uint32_t slot) const;
    Ref<MSG::MsgPetInfo> GetBagPetInfo(std::uint32_t slot) const;
    Ref<MSG::MsgPetInfo> GetPetPosInfo(ePetContainerType container, std::uint32_t slot) const;
    Ref<MSG::MsgPetInfo> GetPetPosInfo(const PetContainerPos& pos) const;
    Ref<MSG::MsgPetInfo> GetTeamPetInfoByPetId(std::uint64_t petId) const;
    Ref<MSG::MsgPetInfo> GetBagPetInfoByPetId(std::uint64_t petId) const;
    Ref<MSG::MsgPetInfo> GetPetInfoByPetId(std::uint64_t petId) const;
    Ref<MSG::MsgPetInfo> GetTeamPetByPetCfgId(std::uint32_t petCfgId) const;

    /// These leave it as it is. The width of the number tells a slot from a pet id.
    Ref<MSG::MsgPetInfo> GetPetInfo(ePetContainerType container, std::uint32_t slot) const;
    Ref<MSG::MsgPetInfo> GetPetInfo(ePetContainerType container, std::uint64_t petId) const;

    /// A team pet that knows the skill.
    Ref<MSG::MsgPetInfo> GetHaveSkillId(std::uint32_t skillId) const;

    Ref<PetContainerPos> GetPetContainerPosByPetId(std::uint64_t petId) const;
    bool IsHavePetTeamPetCfgId(std::uint32_t petCfgId) const;
    bool IsHavePetBagPetCfgId(std::uint32_t petCfgId) const;
    bool IsHavePetCfgId(std::uint32_t petCfgId) const;
    std::uint32_t GetPetNumber(std::uint32_t petCfgId) const;

    bool IsPetFull() const;
    std::uint32_t GetBagCapacity() const;
    std::uint32_t GetMaxBagCapacity() const;

    /// Of the team.
    std::uint32_t GetFightPower() const;

    /// A guard is not owned, and unregisters before it dies.
    void RegCheckPetCanDelete(ICheckPetCanDelete* guard);
    void UnRegCheckPetCanDelete(ICheckPetCanDelete* guard);

    /// Whether it is in the team and leaves a pet there that can fight.
    bool IsCanDeleteTeamPet(std::uint64_t petId) const;
    ePetCanDeleteType IsCanDeletePet(std::uint64_t petId) const;

    std::uint64_t GetFollowPetInstId() const { return followPetInstId; }
    void UpdateFollowPet();

    /// For the evolution show to call when it ends.
    void OnEvolutionFinish(std::uint64_t petInstId);

    // Requests. None changes the collection: the server's syncs do.

    void Rename(ePetContainerType container, std::uint32_t slot, const std::string& newName);
    void ReleasePet(ePetContainerType container, std::uint32_t slot);
    void BatchReleasePet(const List<Ref<MSG::MsgPetPosInfo>>& positions);

    /// Locks an unlocked pet, and unlocks a locked one.
    void LockPet(ePetContainerType container, std::uint32_t slot);
    void SwitchPet(ePetContainerType container1, std::uint32_t slot1, ePetContainerType container2,
                   std::uint32_t slot2);
    void MovePetToBag(std::uint32_t teamSlot);
    void MovePetToTeam(std::uint32_t bagSlot);
    void RequireResetInfo(ePetContainerType container, std::uint32_t slot);
    void ResetPet(ePetContainerType container, std::uint32_t slot);
    void PetBagUnlcokReq();
    void SwitchPetSkillPos(ePetContainerType container, std::uint32_t slot, std::uint32_t srcIndex,
                           std::uint32_t targetIndex);
    void UpStarLv(std::uint64_t petObjId);
    void IntimacyConvert(const PetContainerPos& from, const PetContainerPos& to);
    void PetExchangeItem(const List<Ref<MSG::MsgPetPosInfo>>& positions);
    void PetExchangeItem(const List<std::uint64_t>& petObjIds);
    void FollowPetInfoChangePetReq(std::uint64_t petObjId);
    void NewSkillSelect(std::uint64_t petId, std::uint32_t index, std::uint32_t newSkillId);

    /// A position as requests carry it.
    static Ref<MSG::MsgPetPosInfo> MakePosInfo(ePetContainerType container, std::uint32_t slot);

    Event<> OnPetDeathReviveAction;
    Event<> OnTeamPetInfoSyncAction;
    Event<> OnBagPetInfoSyncAction;
    Event<> OnPetUpgrateStarAction;
    Event<> OnFollowPetChangeAction;
    Event<ePetContainerType, std::uint32_t> OnPetLockStateAction;
    Event<std::uint64_t> OnEvolutionAction;
    Event<Ref<MSG::MsgPetInfo>> OnGetNewPetAction;
    Event<Ref<MSG::MsgPetResetInfoRes>> OnResetInfoAction;
    Event<Ref<MSG::MsgPetResetRes>> OnResetResAction;

private:
    void OnPetTeamInfoSync(Ref<MSG::MsgTeamPetSync> sync);
    void OnPetBagInfoSync(Ref<MSG::MsgBagPetSync> sync);
    void OnReleaseRes();
    void OnLockRes(Ref<MSG::MsgPetLockRes> reply);
    void OnDeleteSync(Ref<MSG::MsgPetDeleteSync> sync);
    void onPetRuneSync(Ref<MSG::MsgPetRuneSync> sync);
    void OnGetNewPet(Ref<MSG::MsgPetGetNewPetSync> sync);

    void Store(PetsBySlot& pets, std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet);
    void Follow(std::uint64_t petId);
    const PetsBySlot& PetsIn(ePetContainerType container) const;

    PetsBySlot teamPetDict;
    PetsBySlot bagPetDict;
    List<ICheckPetCanDelete*> checkCanDeleteList;
    std::uint64_t followPetInstId = 0;
};

}  // namespace wm
