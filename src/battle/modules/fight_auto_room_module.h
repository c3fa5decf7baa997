#pragma once

#include "battle/room/fight_room_module.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm {

class PetObject;

/// What auto fight remembers of one own pet.
class PetObjectAutoFightInfo {
public:
    explicit PetObjectAutoFightInfo(std::uint64_t petId) : petId(petId) {}

    /// The commands in a row, up to the last, that chose this target.
    std::uint32_t GetFightTargetCnt(std::uint64_t targetPetId) const {
        return attackPetCntDict.Get(targetPetId);
    }

    /// Only the last target is remembered.
    void AddFightTargetCnt(std::uint64_t targetPetId) {
        const std::uint32_t count = GetFightTargetCnt(targetPetId) + 1;
        attackPetCntDict = {};
        attackPetCntDict.Set(targetPetId, count);
    }

    std::uint64_t petId;
    OrderedMap<std::uint64_t, std::uint32_t> attackPetCntDict;
    /// Since the last status skill.
    std::uint32_t useAtkSkillCnt = 0;
    std::uint32_t useStatusSkillCnt = 0;
};

/// Chooses the player's commands, and the successors of fainted pets, while it is switched on.
class FightAutoRoomModule : public IFightRoomModule {
public:
    using IFightRoomModule::IFightRoomModule;

    void Init() override;
    void Release() override;

    bool IsAuto() const { return isAuto; }
    /// Switched on while the player is choosing, it sends a command at once.
    void SetIsAuto(bool value);

private:
    void OnReadyUseCommandAction();
    void OnSelectDeathPetAction();

    /// 0 when the pet has nothing that auto fight may use.
    std::uint32_t getSelectSkillIndex(const Ref<PetObject>& pet, const Ref<PetObject>& target);
    PetObjectAutoFightInfo& addOrgetPetObjAutoFightInfo(std::uint64_t petId);

    bool isAuto = false;
    List<Ref<PetObjectAutoFightInfo>> petObjAutoFightInfoList;
};

}  // namespace wm
