#pragma once

#include "battle/room/fight_room_module.h"
#include "engine/base/ordered_map.h"

namespace wm {

class PetInfo;

/// What auto fight remembers of one own pet.
class PetObjectAutoFightInfo {
public:
    /// The commands in a row, up to the last, that chose this target.
    std::uint32_t GetFightTargetCnt(std::uint64_t targetPetId) const {
        return targetPetId == lastTargetId ? targetCnt : 0;
    }

    void AddFightTargetCnt(std::uint64_t targetPetId) {
        targetCnt = GetFightTargetCnt(targetPetId) + 1;
        lastTargetId = targetPetId;
    }

    /// Since the last status skill.
    std::uint32_t useAtkSkillCnt = 0;
    std::uint32_t useStatusSkillCnt = 0;

private:
    std::uint64_t lastTargetId = 0;
    std::uint32_t targetCnt = 0;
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
    std::uint32_t getSelectSkillIndex(const PetInfo& pet, const PetInfo& target);

    bool isAuto = false;
    OrderedMap<std::uint64_t, PetObjectAutoFightInfo> autoFightInfos;
};

}  // namespace wm
