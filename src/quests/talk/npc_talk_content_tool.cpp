/*
 * Picks the lines an NPC says from its config row and its triggers, and fills the placeholders of
 * a line just before it is shown. A talk trigger that holds replaces the normal lines, while
 * hand-overs and forced talks share one search for the first row that holds and is not used up.
 * The choice is made anew on each call, since nothing is stored here.
 */
#include "quests/talk/npc_talk_content_tool.h"

#include <algorithm>

#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/base/text.h"
#include "engine/gui/text/markup.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_event_tool.h"
#include "world/npc/npc_object.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eNpcEventType;

constexpr std::uint32_t kFirstTeamSlot = 1;

// A talk trigger with this parameter brings back the NPC's own lines.
constexpr std::uint32_t kOwnLines = 1;

// Rows are taken in config order, not sorted by id, and null stands for no NPC or no pending row.
// The caller's isUsed decides what counts as done, so item hand-overs and forced talks are tracked
// apart.
template <class Unused>
Ref<NpcEventTriggerConfig> FirstPending(const Ref<NpcObject>& npc, eNpcEventType type, Unused isUsed) {
    if (!npc) {
        return nullptr;
    }
    for (const Ref<NpcEventTriggerConfig>& row : npc->GetNpcConfig()->NpcEventTriggerCfgList) {
        if (row->EventType == type && NpcEventTool::IsNpcEventTriggered(row) && !isUsed(*npc, row->ID)) {
            return row;
        }
    }
    return nullptr;
}

// For a pet whose petCfgId has no config, {NAME} and {ATTRIBUTE} stay in the text as written, and
// only {CHARACTER} is filled.
std::string FillPet(std::string text, const Ref<MSG::MsgPetInfo>& pet) {
    if (const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet->petCfgId)) {
        text = ReplaceAll(text, "{NAME}", PetTool::GetPetName(pet, true));
        const std::string attribute =
            species->Type.empty() ? std::string() : MsgCfgTool::GetAttributeTypeName(species->FirstType());
        text = ReplaceAll(text, "{ATTRIBUTE}", attribute);
    }
    return ReplaceAll(text, "{CHARACTER}", MsgCfgTool::GetCharacteristicsTypeName(pet->charactersticType));
}

std::string BySex(std::string_view male, std::string_view female) {
    // Role types other than male get the female text.
    const bool isMale = PlayerMgr::Instance().GetRoleType() == ePlayerRoleType::ePST_RoleMale;
    return MsgCfgTool::GetMsgByMsgId(isMale ? male : female);
}

}  // namespace

List<std::string> NpcTalkContentTool::GetNpcTalkContent(const Ref<NpcObject>& npc, eNpcEventType type) {
    if (!npc || (type != eNET_Talk && type != eNET_FightTalk)) {
        return {};
    }
    const NpcConfig& row = *npc->GetNpcConfig();
    List<std::string> lines = type == eNET_Talk ? row.NormalTalk : row.FightTalk;
    List<Ref<NpcEventTriggerConfig>> triggers = row.GetEvtTriggerCfgByEventType({eNET_Talk});
    triggers.Sort([](const auto& a, const auto& b) { return a->ID < b->ID; });
    // There is no break: ids ascend, so the last holding trigger wins. If triggers 3 and 8 both
    // hold, 8 overwrites what 3 chose, and when its EventParam1 is 1 the result is NormalTalk
    // again.
    for (const Ref<NpcEventTriggerConfig>& trigger : triggers) {
        if (NpcEventTool::IsNpcEventTriggered(trigger)) {
            lines = trigger->EventParam1 == kOwnLines ? row.NormalTalk : trigger->EventTalk;
        }
    }
    return lines;
}

List<std::string> NpcTalkContentTool::GetFightTalk(const Ref<NpcObject>& npc) {
    return npc ? npc->GetNpcConfig()->FightTalk : List<std::string>();
}

List<std::string> NpcTalkContentTool::GetDefeatedTalk(const Ref<NpcObject>& npc) {
    return npc && npc->GetNpcConfig() ? npc->GetNpcConfig()->DefeatedTalk : List<std::string>();
}

Ref<NpcEventTriggerConfig> NpcTalkContentTool::GetNpcGiveItemEventTriggerConfig(const Ref<NpcObject>& npc) {
    return FirstPending(npc, eNET_GetItem, &NpcEventTool::IsGotNpcItem);
}

Ref<NpcEventTriggerConfig> NpcTalkContentTool::GetNpcForceTalkEventTriggerConfig(const Ref<NpcObject>& npc) {
    return FirstPending(npc, eNET_ForceTalk, &NpcEventTool::IsForceTalked);
}

std::string NpcTalkContentTool::TalkContentFilter(std::string_view line) {
    std::string text(line);
    if (text.find("{PLAYER_NAME}") != std::string::npos) {
        text = ReplaceAll(text, "{PLAYER_NAME}", Markup::Escape(PlayerMgr::Instance().GetRoleName()));
    }
    // In this edition filling stops after the player's name; the pet, sex and nickname
    // placeholders remain in the line.
    if (Edition::IsVest()) {
        return text;
    }
    // With no pet in slot 1 the pet placeholders are left unfilled.
    if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamAllPetInfo().Get(kFirstTeamSlot)) {
        text = FillPet(std::move(text), pet);
    }
    if (text.find("{sex}") != std::string::npos) {
        text = ReplaceAll(text, "{sex}", BySex("NPCTalk_MaleSex", "NPCTalk_FemaleSex"));
    }
    if (text.find("{nickname}") != std::string::npos) {
        text = ReplaceAll(text, "{nickname}", BySex("NikeName_MaleSex", "NikeName_FemaleSex"));
    }
    return text;
}

}  // namespace wm
