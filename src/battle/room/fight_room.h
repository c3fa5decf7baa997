#pragma once

#include "battle/room/fight_camp.h"
#include "battle/room/fight_pet_key.h"
#include "battle/room/fight_room_module.h"
#include "engine/base/callback.h"

namespace MSG {
struct FightBegin;
struct FightCommandResultSync;
struct FightRoundInfo;
struct FightSwitchStateSync;
}  // namespace MSG

namespace wm {

class Node;
struct NpcConfig;

/// The client's model of one battle. Lookups work from construction on, modules from `Init`. Once released it
/// counts as dead: name it as the owner of whatever must not outlast the battle.
class FightRoom : public Tracked {
public:
    /// Whether a room can be built from the record.
    static bool IsWellFormed(const MSG::FightBegin& begin);

    explicit FightRoom(Ref<MSG::FightBegin> begin);

    void Init();
    void Release();
    void Run();
    bool IsInited() const { return isInited; }

    void SwitchRoomState(const MSG::FightSwitchStateSync& sync);
    eFightRoomState GetRoomState() const { return roomState; }
    std::uint32_t GetRoundNumber() const { return roomNumber; }

    /// The countdown of the current choice, by the server's clock. 0 stands for none.
    void SetWaitingSeconds(std::uint32_t seconds);
    std::uint32_t GetWaitingSeconds();

    /// For the command show to call.
    void RoundCounter();
    std::uint32_t GetBigRound() const { return bigRound; }

    std::uint32_t GetConsortiaBossDamage() const { return consortiaBossDamage; }
    std::uint32_t GetConsortiaBossId() const;

    void HandleCommandResultSync(const Ref<MSG::FightCommandResultSync>& result, const Action<>& done);
    /// Given to the command show for when it has shown every command; nothing here waits for that.
    void OnAllCommandFinished() {}

    Ref<MSG::FightBegin> GetFightBegin() const { return fightBegin; }
    eFightBattleType GetFightBattleType() const;
    eFightRoomType GetFightRoomType() const;
    eFightMonsterNumberType GetPetNumberType() const;
    eFightPlayerNumberType GetPlayerNumberType() const;
    /// Of each camp.
    std::uint32_t GetFightPosCount() const;
    Ref<NpcConfig> GetNpcConfig() const { return npcCfg; }
    /// What hangs under it goes with the room.
    Handle<Node> GetRoomParentGO() const { return roomParentGO; }

    template <class T>
    Ref<T> GetRoomModule() const {
        return roomMdlDict.Find([](const auto& module) { return module.template As<T>() != nullptr; })
            .template As<T>();
    }

    /// Empty for a type that is neither A nor B.
    Ref<FightCamp> GetCampByType(eFightCampType type) const { return fightCampDict.Get(type); }
    eFightCampType GetPlayerCampType() const { return playerCampType; }
    eFightCampType GetEnemyCampType() const;
    Ref<FightCamp> GetPlayerCamp() const { return GetCampByType(playerCampType); }
    Ref<FightCamp> GetEnemyCamp() const { return GetCampByType(GetEnemyCampType()); }
    std::uint32_t GetPlayerFightIndex() const { return playerFightPos; }
    Ref<FightCamp> GetCampByPlayerId(std::uint64_t playerId) const;
    eFightCampType GetCampTypeByPlayerId(std::uint64_t playerId) const;

    Ref<PetInfo> GetPetByPetkey(FightPetKey key) const { return petInfoDict.Get(key); }
    Ref<PetInfo> GetPetByPetId(std::uint64_t petId) const;
    List<Ref<PetInfo>> GetPlayerPetList() const;
    /// The own camp's, then the enemy's.
    List<Ref<PetInfo>> GetAllPetList() const;
    Ref<PetObject> GetPlayerCampPetObject(std::uint32_t fightPos) const;
    Ref<PetObject> GetOppositeCampPetObject(std::uint32_t fightPos) const;

private:
    void AddCamp(eFightCampType type, const MSG::FightMsgCampInfo& info);
    void addPet(const Ref<MSG::FightPet>& pet);
    void CreateModules();
    void ApplyRound(const MSG::FightRoundInfo& round);

    /// An error in one module does not keep the others from their turn.
    void ForEachModule(const Action<IFightRoomModule&>& action) const;

    Ref<MSG::FightBegin> fightBegin;
    bool isInited = false;
    List<Ref<IFightRoomModule>> roomMdlDict;
    Ref<NpcConfig> npcCfg;
    Handle<Node> roomParentGO;

    OrderedMap<FightPetKey, Ref<PetInfo>> petInfoDict;
    OrderedMap<std::uint64_t, FightPetKey> petKeyDict;
    OrderedMap<eFightCampType, Ref<FightCamp>> fightCampDict;
    eFightCampType playerCampType = eFightCampType::eFCT_ACamp;
    std::uint32_t playerFightPos = 1;

    eFightRoomState roomState = eFightRoomState::eFRS_Start;
    std::uint32_t roomNumber = 1;
    std::uint32_t bigRound = 0;
    std::uint32_t consortiaBossDamage = 0;
    std::uint32_t waitingSeconds = 0;
    std::uint32_t syncServerTime = 0;
};

}  // namespace wm
