#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "world/npc/fight/npc_fight_config.h"
#include "world/npc/fight/npc_pet_config.h"
#include "world/npc/npc_enums.h"
#include "world/npc/npc_rect.h"

namespace wm {

/// An NPC that stops the player until a condition is met. At most one row per NPC.
struct NpcInTheWayConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "NpcId"; }
    void LoadByLine() override;

    std::uint32_t NpcId = 0;
    float CheckRectRotationY = 0;
    NpcRect CheckRect{0, 0, 5, 5};
    Vec3 ReturnPos;
    std::uint32_t Level = 0;
    std::uint32_t AccptedQuestId = 0;
    std::uint32_t UnfinishedQuestId = 0;
    std::uint32_t OwnItemId = 0;
    List<std::uint32_t> GymDefeatedNpc;
    List<std::string> TalkContent;
};

/// A condition of an NPC and what it makes the NPC do.
struct NpcEventTriggerConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    eNpcEventTriggerType TriggerType = eNpcEventTriggerType::eNETT_None;
    std::uint32_t TriggerParam1 = 0;
    std::uint32_t TriggerParam2 = 0;
    eNpcEventType EventType = eNpcEventType::eNET_None;

    /// The item of a hand-over.
    std::uint32_t EventParam1 = 0;

    /// The item count of a hand-over, and the wins the gym condition asks for.
    std::uint32_t EventParam2 = 0;
    List<std::string> EventTalk;
};

/// The label of an NPC's conveyance button; the server knows where it leads.
struct NpcConveyConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    Vec3 ScenePosition;
    std::string NpcBtnDesc;
};

using NpcInTheWayConfigMgr = ConfigMgrTemplate<std::uint32_t, NpcInTheWayConfig>;
using NpcEventTriggerConfigMgr = ConfigMgrTemplate<std::uint32_t, NpcEventTriggerConfig>;
using NpcConveyConfigMgr = ConfigMgrTemplate<std::uint32_t, NpcConveyConfig>;

/// One NPC of the world, with its fights, pets, blocking row and events joined in while it loads.
struct NpcConfig : ConfigBase {
    /// The heal talk of this NPC has its own text.
    static constexpr std::uint32_t kMomNpcId = 100001;

    void LoadByLine() override;

    /// In row order; a kind listed twice gives its rows twice.
    List<Ref<NpcEventTriggerConfig>> GetEvtTriggerCfgByTriggerType(
        const List<eNpcEventTriggerType>& types) const;
    List<Ref<NpcEventTriggerConfig>> GetEvtTriggerCfgByEventType(const List<eNpcEventType>& types) const;
    Ref<NpcEventTriggerConfig> GetEvtTriggerCfgByCfgId(std::uint32_t cfgId) const;

    /// Its model stands for an invisible trigger point.
    bool IsEmptyModel() const;

    std::uint32_t ID = 0;
    int SceneId = 0;
    int ShowSceneId = 0;
    List<std::uint32_t> GiveQuestId;
    List<std::uint32_t> ResponseQuestId;
    std::string EyeMeetMusic;
    std::string BackGroundMusic;
    std::string Name;
    std::string Model;
    Vec3 Position;
    Vec3 Rotation;
    float WalkSpeed = 0;
    float WalkRange = 0;

    /// Not above 0.1: the caller's own reach.
    float TalkRange = 0;
    float Range = 0;
    float FightRadar = 0;
    float FightRadarRectRotationY = 0;
    NpcRect FightRadarRect;
    List<std::string> NormalTalk;
    List<std::string> FightTalk;
    List<std::string> DefeatedTalk;
    bool IsTalkRotation = false;
    std::uint32_t AreaPetCfgId = 0;
    int FightEffectId = 0;

    NpcFightConfigDict NpcFightCfgMgr;
    OrderedMap<eNpcFightDifficultyType, Ref<NpcPetConfigDict>> NpcPetCfgMgr;
    Ref<NpcInTheWayConfig> npcInTheWayCfg;
    List<Ref<NpcEventTriggerConfig>> NpcEventTriggerCfgList;

private:
    void JoinTables();
};

/// The NPC table. The fight, pet, in-the-way, event-trigger and quest tables load first.
class NpcConfigMgr : public Singleton<NpcConfigMgr>, public ConfigTable<std::uint32_t, NpcConfig> {
public:
    /// Reads the columns only, without joins and links.
    bool IsCheck = false;

protected:
    void OnLoaded() override;
};

}  // namespace wm
