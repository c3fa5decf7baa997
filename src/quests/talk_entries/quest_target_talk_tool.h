#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "quests/store/quest_mgr.h"

namespace wm {

class NpcObject;
struct NpcTalkItem;
struct TalkItemParam;

/// The kinds of quest entry in an NPC's talk; `param3` of an entry depends on its kind.
enum class QuestNPCTalkType : std::uint32_t {
    QNTT_Accept_Or_Commit = 0,
    QNTT_Talk_Target = 1,
    QNTT_Fight_Target = 2,
    QNTT_Give_Npc_Pet = 3,
    QNTT_Select_Init_Pet = 4,
    QNTT_GiveNpcEgg = 5,
    QNTT_NpcLookPet = 6,
    QNTT_GiveNpcItem = 7,
    QNTT_NpcLookRune = 8,
    QNTT_GiveNpcRune = 9,
    QNTT_NoForceFight = 10,
};

/// The quest entries of NPC talks: which an NPC offers, in which order, and what choosing one does.
class QuestTargetTalkTool {
public:
    using FightAction = Action<Ref<QuestInfo>, bool>;
    using QuestDict = OrderedMap<std::uint32_t, Ref<QuestInfo>>;

    /// Main-line entries before branch ones, each kind in the order it was found; the talk window runs the
    /// first at once, so the order decides what the talk does.
    static List<Ref<NpcTalkItem>> GetListNpcTalkItem(std::uint32_t npcId, const List<Ref<QuestInfo>>& quests,
                                                     const QuestMgr::NpcQuestDict& givers,
                                                     const QuestMgr::NpcQuestDict& responders);

    static void OnQuestItemSelected(const Ref<NpcObject>& npcObject, const Ref<TalkItemParam>& itemParam,
                                    const FightAction& fightAction);

    static Ref<NpcTalkItem> createNpcTalkItem(const Ref<QuestInfo>& quest, QuestNPCTalkType kind,
                                              std::uint32_t param);
};

}  // namespace wm
