/*
 * Builds the quest entries of an NPC's talk and carries out the one that is chosen. An entry holds
 * a quest id, a kind and one parameter, so OnQuestItemSelected looks the quest up again and goes
 * by its state at that moment. Entries come from the open targets of quests in progress, from
 * available quests the NPC gives and from complete ones it takes back, and are then sorted by
 * quest type. Choosing one sends a request, opens a window, switches the stage or starts a talk or
 * fight.
 */
#include "quests/talk_entries/quest_target_talk_tool.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "items/item_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/delivery/quest_select_egg_ui.h"
#include "quests/delivery/quest_select_pet_ui.h"
#include "quests/delivery/quest_select_rune_ui.h"
#include "quests/store/quest_config.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_injector.h"
#include "quests/talk/npc_talk_ui.h"
#include "quests/talk_entries/quest_delivery_tools.h"
#include "ui/boxes/message_box_ui.h"
#include "world/npc/fight/npc_fight_facade.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eQuestTargetType;
using enum QuestNPCTalkType;

Ref<NpcObject> NpcInScene(std::uint32_t npcId) {
    return SceneObjectMgr::Instance().GetNpcObject(npcId);
}

/// The entries that an open target offers at this NPC, as its talk target or as the quest's responder.
void AddTargetEntries(List<Ref<NpcTalkItem>>& items, const Ref<QuestInfo>& quest, const QuestTargetInfo& slot,
                      const NpcObject& npc) {
    // Not checked here: GetListNpcTalkItem passes on only slots that have a row.
    const QuestTargetConfig& row = *slot.questTargetCfg;
    const auto add = [&](QuestNPCTalkType kind, std::uint32_t param) {
        items.push_back(QuestTargetTalkTool::createNpcTalkItem(quest, kind, param));
    };
    // For the types in this switch, Param1 is the config id of the NPC that the target names.
    // Types that use Param1 otherwise, for a species or a rune type, fall to the default and are
    // dealt with further down.
    if (row.Param1 == npc.GetNpcConfig()->ID) {
        switch (row.TargetType) {
            case eQTT_TalkWithNpc:
                add(QNTT_Talk_Target, 0);
                break;
            case eQTT_FightWithNpc:
                add(QNTT_Fight_Target, 0);
                break;
            case eQTT_GiveNpcItem:
                // The item id travels in param3 for the question asked when the entry is chosen.
                // Without the item there is no entry.
                if (ItemMgr::Instance().IsContain(row.Param2)) {
                    add(QNTT_GiveNpcItem, row.Param2);
                }
                break;
            case eQTT_NoForceNpc:
                add(QNTT_NoForceFight, 0);
                break;
            case eQTT_SelectInitPet:
                add(QNTT_Select_Init_Pet, 0);
                break;
            default:
                break;
        }
    }
    // The entries below belong to the quest's responder. It is matched by the object's GetID(),
    // while the check above uses the config ID, so the two must not be swapped.
    if (quest->npcResponserId != npc.GetID()) {
        return;
    }
    // Starts empty for each target: the question is whether this target could be met by itself,
    // and the ids claimed for it are dropped afterwards.
    List<std::uint64_t> used;
    // Has to come before the general pet check. QuestPetTool finds enough pets only for types that
    // pass that same check, so a look target would otherwise end up with a give entry.
    if (row.TargetType == eQTT_NpcLookPet) {
        if (QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(slot, used)) {
            add(QNTT_NpcLookPet, row.Param1);
        }
    } else if (QuestPetTool::IsGiveNpcPetQuestTargetType(row.TargetType)) {
        // Offered even when no pet fits, unlike the look entry above.
        add(QNTT_Give_Npc_Pet, 0);
    } else if (row.TargetType == eQTT_GiveNpcEgg) {
        add(QNTT_GiveNpcEgg, 0);
    } else if (row.TargetType == eQTT_NpcLookRune) {
        if (QuestRuneTool::GetRuneNumber(slot.questTargetCfg) > 0) {
            add(QNTT_NpcLookRune, row.Param1);
        }
    } else if (row.TargetType == eQTT_GiveNpcRune) {
        add(QNTT_GiveNpcRune, row.Param2);
    }
}

// An id whose quest is not in the store, has no config row or is not in the wanted status is
// skipped, so an index may list more than the NPC offers. Accepting and handing in share one kind;
// OnQuestItemSelected tells them apart by the quest's status.
void AddIndexedEntries(List<Ref<NpcTalkItem>>& items, const List<std::uint32_t>& questIds,
                       eQuestStatus wanted) {
    const QuestMgr& store = QuestMgr::Instance();
    for (const std::uint32_t questId : questIds) {
        const Ref<QuestInfo> quest = store.GetQuestInfo(questId);
        if (quest && quest->questCfg && quest->questStatus == wanted) {
            items.push_back(QuestTargetTalkTool::createNpcTalkItem(quest, QNTT_Accept_Or_Commit, 0));
        }
    }
}

// Looks the quest up on each comparison of the sort. A quest that is gone or has no config row
// sorts as eQT_None.
eQuestType TypeOfEntry(const Ref<NpcTalkItem>& item) {
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(item->itemParam->param1);
    return quest && quest->questCfg ? quest->questCfg->QuestType : eQuestType::eQT_None;
}

// The map can hold entries for empty slots, so its size alone would not tell.
bool HasTeamPet() {
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (pet && pet->petObjId != 0) {
            return true;
        }
    }
    return false;
}

// The question names the item and the NPC, so an item id without a config row ends here with no
// box. The callback copies plain ids, as it can run after this function has returned, and it keeps
// neither the NPC nor the quest alive.
void AskToGiveItem(const Ref<NpcObject>& npc, const Ref<QuestInfo>& quest, std::uint32_t itemId) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    if (!item) {
        return;
    }
    const std::string question =
        MsgCfgTool::GetMsgCfgFormat("QuestIsGiveNpcItem", item->Name, npc->GetNpcConfig()->Name);
    const std::uint32_t questId = quest->questId;
    const std::uint32_t npcId = npc->GetID();
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, question, [questId, npcId, itemId] {
        QuestMgr::Instance().NpcCommandReq(eQTT_GiveNpcItem, questId, npcId, itemId, 0);
    });
}

// The request goes out only if the species is in the pet table, the responder's config can still
// be locked and the player has such a pet. Having been offered the entry is not enough, as the
// team and bag may have changed since.
void ShowPet(const Ref<NpcObject>& npc, const Ref<QuestInfo>& quest, std::uint32_t species) {
    const bool known = PetConfigMgr::Instance().GetConfig(static_cast<int>(species)) != nullptr;
    if (known && quest->questCfg->ResponseNpcCfg.Lock() && PetMgr::Instance().IsHavePetCfgId(species)) {
        QuestMgr::Instance().NpcCommandReq(eQTT_NpcLookPet, quest->questId, npc->GetID(), species, 0);
    }
}

/// An optional fight: the NPC's fight lines, then the fight.
void TalkThenFight(const Ref<NpcObject>& npc) {
    // The closing action needs the config row alone, so it holds that and not the NPC object.
    const Ref<NpcConfig> row = npc->GetNpcConfig();
    NpcTalkUI::Instance().Talk(npc, NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_FightTalk),
                               [row] { NpcFightFacade::FightNpc(row); });
}

}  // namespace

// Sets the layout that OnQuestItemSelected reads back, so the two must change together: param1 is
// the quest id, param2 the kind, param3 a value whose meaning depends on the kind. Giving item 501
// for quest 12 yields 12, 7 and 501. A null quest yields a null entry, which the sort could not
// take, so callers check the quest first.
Ref<NpcTalkItem> QuestTargetTalkTool::createNpcTalkItem(const Ref<QuestInfo>& quest, QuestNPCTalkType kind,
                                                        std::uint32_t param) {
    if (!quest) {
        return nullptr;
    }
    const auto item = MakeRef<NpcTalkItem>();
    item->itemParam->param1 = quest->questId;
    item->itemParam->param2 = static_cast<std::uint32_t>(kind);
    item->itemParam->param3 = param;
    item->talkInjector = &QuestMgr::Instance();
    return item;
}

List<Ref<NpcTalkItem>> QuestTargetTalkTool::GetListNpcTalkItem(std::uint32_t npcId,
                                                               const List<Ref<QuestInfo>>& quests,
                                                               const QuestMgr::NpcQuestDict& givers,
                                                               const QuestMgr::NpcQuestDict& responders) {
    List<Ref<NpcTalkItem>> items;
    const Ref<NpcObject> npc = NpcInScene(npcId);
    if (!npc) {
        return items;
    }
    for (const Ref<QuestInfo>& quest : quests) {
        // Only quests in progress have targets to offer; available and complete ones enter through
        // the two indexes below.
        if (quest->questStatus != eQuestStatus::eQS_InComplete) {
            continue;
        }
        // The first empty slot ends the targets.
        for (const Ref<QuestTargetInfo>& slot : quest->targetInfo) {
            if (!slot) {
                break;
            }
            if (!slot->isCompleted && slot->questTargetCfg) {
                AddTargetEntries(items, quest, *slot, *npc);
            }
        }
    }
    AddIndexedEntries(items, givers.Get(npcId), eQuestStatus::eQS_Available);
    AddIndexedEntries(items, responders.Get(npcId), eQuestStatus::eQS_Complete);
    // Stable, so that equal kinds keep the order in which they were found.
    items.Sort([](const Ref<NpcTalkItem>& a, const Ref<NpcTalkItem>& b) {
        // The numeric values of eQuestType decide the order, so renumbering that enum changes
        // which entry comes first.
        return static_cast<std::uint32_t>(TypeOfEntry(a)) < static_cast<std::uint32_t>(TypeOfEntry(b));
    });
    return items;
}

void QuestTargetTalkTool::OnQuestItemSelected(const Ref<NpcObject>& npcObject,
                                              const Ref<TalkItemParam>& itemParam,
                                              const FightAction& fightAction) {
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(itemParam->param1);
    // An entry can outlive its quest, as it holds no more than the id.
    if (!quest || !npcObject) {
        return;
    }
    const std::uint32_t npcId = npcObject->GetID();
    switch (static_cast<QuestNPCTalkType>(itemParam->param2)) {
        case QNTT_Accept_Or_Commit:
            // A complete quest is handed in to its recorded responder; in any other status the
            // request is an accept, sent to the NPC being talked to.
            if (quest->questStatus == eQuestStatus::eQS_Complete) {
                QuestMgr::Instance().GetQuestRewardReq(quest->questId, quest->npcResponserId);
            } else {
                QuestMgr::Instance().AcceptQuestReq(quest->questId, npcId);
            }
            break;
        case QNTT_Talk_Target:
            QuestMgr::Instance().NpcCommandReq(eQTT_TalkWithNpc, quest->questId, npcId, 0, 0);
            break;
        case QNTT_Fight_Target:
            // How a fight starts is left to the action that the caller passes in.
            fightAction(quest, false);
            break;
        case QNTT_Give_Npc_Pet:
            QuestSelectPetUI::Instance().ShowWithQuestId(quest->questId, npcId);
            break;
        case QNTT_Select_Init_Pet:
            // With a pet already in the team the entry does nothing, so the stage for choosing the
            // first one is not entered again.
            if (!HasTeamPet()) {
                StageMgr::Instance().SwitchStage(eGameStage::eGS_SelectPet);
            }
            break;
        case QNTT_GiveNpcEgg:
            QuestSelectEggUI::Instance().ShowWithQuestId(quest->questId, npcId);
            break;
        case QNTT_NpcLookPet:
            ShowPet(npcObject, quest, itemParam->param3);
            break;
        case QNTT_GiveNpcItem:
            AskToGiveItem(npcObject, quest, itemParam->param3);
            break;
        // Both rune kinds open the same window, which gets the quest and NPC ids; param3 is not
        // passed on.
        case QNTT_NpcLookRune:
        case QNTT_GiveNpcRune:
            QuestSelectRuneUI::Instance().ShowWithQuestId(quest->questId, npcId);
            break;
        case QNTT_NoForceFight:
            TalkThenFight(npcObject);
            break;
    }
}

}  // namespace wm
