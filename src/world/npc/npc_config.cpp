/*
 * Parses the NPC table and its side tables, then ties their rows together by NPC id. An NPC row
 * reads its own columns first and then searches the fight, pet, blocking and event tables for rows
 * that name it, so those tables must be filled by then. Once the NPC rows are in, OnLoaded writes
 * links back into the quest rows. The event lookups search only the list joined into their own
 * NPC. With IsCheck set, both the joins and the quest links are left out.
 */
#include "world/npc/npc_config.h"

#include <algorithm>

#include "config/config_registry.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "quests/store/quest_config.h"

namespace wm {

WM_CONFIG_TABLE(NpcConfigMgr);
WM_CONFIG_TABLE(NpcInTheWayConfigMgr);
WM_CONFIG_TABLE(NpcEventTriggerConfigMgr);
WM_CONFIG_TABLE(NpcConveyConfigMgr);

namespace {

constexpr std::string_view kEmptyNpcModel = "Empty_NPC";

/// A rectangle cell of another length keeps the default, with an error.
void ReadRect(const ConfigBase& row, std::string_view column, std::uint32_t id, NpcRect& rect) {
    if (const auto parsed = NpcRect::Parse(row.GetList<float>(column))) {
        rect = *parsed;
    } else {
        Log::Error("Row {0}: {1} needs four numbers", id, column);
    }
}

template <class Kind, class Of>
List<Ref<NpcEventTriggerConfig>> RowsByKind(const List<Ref<NpcEventTriggerConfig>>& rows,
                                            const List<Kind>& kinds, Of kindOf) {
    List<Ref<NpcEventTriggerConfig>> found;
    for (const Ref<NpcEventTriggerConfig>& row : rows) {
        // The count is 0 for a kind that was not asked for, so its rows drop out. The rows drive
        // the outer loop, which keeps them in table order whatever the order of the kinds.
        const auto copies = std::ranges::count(kinds, kindOf(*row));
        for (std::ptrdiff_t i = 0; i < copies; ++i) {
            found.push_back(row);
        }
    }
    return found;
}

}  // namespace

void NpcInTheWayConfig::LoadByLine() {
    WM_READ_COLUMNS(NpcId, CheckRectRotationY, ReturnPos, Level, AccptedQuestId, UnfinishedQuestId, OwnItemId,
                    GymDefeatedNpc);
    ReadRect(*this, "CheckRect", NpcId, CheckRect);
    TalkContent = GetLangStrList("TalkContent");
}

void NpcEventTriggerConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId, TriggerType, TriggerParam1, TriggerParam2, EventType, EventParam1,
                    EventParam2);
    EventTalk = GetLangStrList("EventTalk");
}

void NpcConveyConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, ScenePosition);
    NpcBtnDesc = GetLangString("NpcBtnDesc");
}

void NpcConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, ShowSceneId, GiveQuestId, ResponseQuestId);
    const bool isCheck = NpcConfigMgr::Instance().IsCheck;
    WM_READ_COLUMNS(EyeMeetMusic, BackGroundMusic);
    Name = GetLangString("Name");
    WM_READ_COLUMNS(Model, Position, Rotation, WalkSpeed, WalkRange, TalkRange, Range, FightRadar,
                    FightRadarRectRotationY);
    ReadRect(*this, "FightRadarRect", ID, FightRadarRect);
    NormalTalk = GetLangStrList("NormalTalk");
    FightTalk = GetLangStrList("FightTalk");
    DefeatedTalk = GetLangStrList("DefeatedTalk");
    IsTalkRotation = GetUInt("IsTalkRotation") != 0;
    WM_READ_COLUMNS(AreaPetCfgId, FightEffectId);
    // The joins compare against ID, so they can run only after the columns have been read.
    if (!isCheck) {
        JoinTables();
    }
}

void NpcConfigMgr::OnLoaded() {
    if (IsCheck) {
        return;
    }
    // A quest row links to the NPC that gives it and to the one that takes it back; 0 names none.
    const QuestConfigMgr& quests = QuestConfigMgr::Instance();
    for (const auto& [id, npc] : config) {
        for (const std::uint32_t questId : npc->GiveQuestId) {
            // A quest id whose lookup gives null is passed over without an error. When two NPCs
            // name the same quest, the one later in the table overwrites the link.
            if (const Ref<QuestConfig> quest = questId != 0 ? quests.GetConfig(questId) : nullptr) {
                quest->GiverNpcCfg = npc;
            }
        }
        for (const std::uint32_t questId : npc->ResponseQuestId) {
            if (const Ref<QuestConfig> quest = questId != 0 ? quests.GetConfig(questId) : nullptr) {
                quest->ResponseNpcCfg = npc;
            }
        }
    }
}

void NpcConfig::JoinTables() {
    // Each NPC walks the side tables itself, so the cost of loading grows with the number of NPCs
    // times the number of side rows.
    for (const auto& [petId, pet] : NpcPetConfigMgr::Instance().config) {
        if (pet->NpcId != ID) {
            continue;
        }
        // Indexing creates an empty reference for the first pet of a difficulty, and the table is
        // made right after. A difficulty without pets therefore has no entry in the map, rather
        // than an empty line-up.
        Ref<NpcPetConfigDict>& line = NpcPetCfgMgr[pet->Difficulty];
        if (!line) {
            line = MakeRef<NpcPetConfigDict>();
        }
        line->config.Set(petId, pet);
    }
    for (const auto& [fightId, fight] : NpcFightConfigMgr::Instance().config) {
        if (fight->NpcId != ID) {
            continue;
        }
        // An NPC has one fight per difficulty. The first row in table order stays, and a second
        // one for the same difficulty is logged and dropped.
        if (!NpcFightCfgMgr.config.TryAdd(fight->Difficulty, fight)) {
            Log::Error("{0}",
                       MsgCfgTool::GetMsgCfgFormat("NpcConfig_0", ID, static_cast<int>(fight->Difficulty)));
        }
    }
    for (const auto& [npcId, row] : NpcInTheWayConfigMgr::Instance().config) {
        if (row->NpcId == ID) {
            npcInTheWayCfg = row;
            // The blocking table is keyed by NPC id, so no second match can follow.
            break;
        }
    }
    for (const auto& [rowId, row] : NpcEventTriggerConfigMgr::Instance().config) {
        if (row->NpcId == ID) {
            NpcEventTriggerCfgList.push_back(row);
        }
    }
}

List<Ref<NpcEventTriggerConfig>> NpcConfig::GetEvtTriggerCfgByTriggerType(
    const List<eNpcEventTriggerType>& types) const {
    return RowsByKind(NpcEventTriggerCfgList, types,
                      [](const NpcEventTriggerConfig& row) { return row.TriggerType; });
}

List<Ref<NpcEventTriggerConfig>> NpcConfig::GetEvtTriggerCfgByEventType(
    const List<eNpcEventType>& types) const {
    return RowsByKind(NpcEventTriggerCfgList, types,
                      [](const NpcEventTriggerConfig& row) { return row.EventType; });
}

Ref<NpcEventTriggerConfig> NpcConfig::GetEvtTriggerCfgByCfgId(std::uint32_t cfgId) const {
    const auto found =
        std::ranges::find_if(NpcEventTriggerCfgList, [cfgId](const auto& row) { return row->ID == cfgId; });
    // An id that is not among this NPC's own events gives null, even if the event table has such a
    // row for another NPC.
    return found == NpcEventTriggerCfgList.end() ? nullptr : *found;
}

bool NpcConfig::IsEmptyModel() const {
    // The marker may stand anywhere in the model name, so a name such as Empty_NPC_01 counts too.
    // The match is case-sensitive.
    return Model.find(kEmptyNpcModel) != std::string::npos;
}

}  // namespace wm
