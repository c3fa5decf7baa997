#pragma once

#include "battle/fight_enums.h"
#include "battle/room/pet_info.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace MSG {
struct FightMsgCampInfo;
struct FightRoundCampInfo;
}  // namespace MSG

namespace wm {

class FightRoom;
class PetObject;

class IFightCampModule {
public:
    explicit IFightCampModule(Handle<FightCamp> camp) : fightCamp(std::move(camp)) {}
    virtual ~IFightCampModule() = default;

protected:
    Handle<FightCamp> fightCamp;
};

/// The camp's statuses of this round.
class FightCampStatusModule : public IFightCampModule {
public:
    using IFightCampModule::IFightCampModule;

    void Clear() { campStatusList.clear(); }
    void AddCampStatus(eFightCampStatusType status);
    bool IsConatain(eFightCampStatusType status) const { return campStatusList.Contains(status); }

private:
    List<eFightCampStatusType> campStatusList;
};

/// One side of a battle. A fight position is a place on its field, from 1; a bag position is a pet's place in
/// its owner's team. A lookup that finds nothing gives an empty answer.
class FightCamp : public Tracked {
public:
    FightCamp(Handle<FightRoom> room, eFightCampType type, const MSG::FightMsgCampInfo& info);

    /// Puts each player's first pet on the field.
    void Init();
    void RoundInfoUpdate(const MSG::FightRoundCampInfo& round);

    eFightCampType GetCampType() const { return campType; }
    Ref<FightCamp> GetOppositeCamp() const;

    /// There is none before `Init`.
    template <class T>
    Ref<T> GetCampModule() const {
        return campMdlDict.Find([](const auto& module) { return module.template As<T>() != nullptr; })
            .template As<T>();
    }

    std::uint64_t GetPlayerIdByFightPos(std::uint32_t fightPos) const;
    bool IsContainPlayerId(std::uint64_t playerId) const { return playerIdListDict.Contains(playerId); }
    List<std::uint64_t> GetPetIdListByPlayerId(std::uint64_t playerId) const;
    List<std::uint64_t> GetPetIdListByPlayerFightPos(std::uint32_t fightPos) const;

    List<Ref<PetInfo>> GetPetInfoList() const;
    List<Ref<PetInfo>> GetPetInfoListByPlayerId(std::uint64_t playerId) const;
    Ref<PetInfo> GetPetInfoByFightPos(std::uint32_t fightPos) const;
    /// Of the player at that fight position.
    Ref<PetInfo> GetPetInfoByBagPos(std::uint32_t fightPos, std::uint32_t bagPos) const;
    bool IsAllPetDeath() const;

    Ref<PetObject> GetPetObjectByFightPos(std::uint32_t fightPos) const;
    Ref<PetObject> GetPetObjectByPetId(std::uint64_t petId) const;
    List<Ref<PetObject>> GetPetAllObject() const;
    /// Whether a pet on the field has it.
    bool IsHaveAbility(ePetAbilityType ability) const;

    void AddPetId(std::uint64_t playerId, std::uint64_t petId);
    /// A fight position that the camp did not begin with is ignored.
    void SetFightPosMap(std::uint32_t fightPos, std::uint32_t bagPos);

    /// The camp has used its mega evolution.
    bool IsMega() const { return isMega; }
    void SetMega() { isMega = true; }

private:
    Handle<FightRoom> fightRoom;
    eFightCampType campType;
    List<Ref<IFightCampModule>> campMdlDict;
    OrderedMap<std::uint32_t, std::uint64_t> indexPlayerIdDict;
    OrderedMap<std::uint64_t, List<std::uint64_t>> playerIdListDict;
    OrderedMap<std::uint32_t, std::uint32_t> fightPosDict;
    bool isMega = false;
};

}  // namespace wm
