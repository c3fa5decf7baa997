// Quests follow their table: the first main-line quest and the branch quests are offered to a new role, and
// targets count up to their `TargetCount`.
#include "sandbox/features/quest_log.h"

#include <algorithm>

#include "sandbox/features/npcs.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using enum eQuestStatus;

// Ties an NPC to the quests it gives and the quests it takes back. The two lists have the same
// type so that `NpcObjectFor` can search either one through a member pointer.
struct NpcQuestRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, SceneId, GiveQuestId, ResponseQuestId); }

    std::uint32_t ID = 0;
    int SceneId = 0;
    List<std::uint32_t> GiveQuestId;
    List<std::uint32_t> ResponseQuestId;
};

struct Quests {
    static constexpr char kSection[] = "quests";
    // By quest id. A paid quest stays here with the status `eQS_Over`, and `OfferNextMainQuest`
    // relies on that to pass over quests that the role has already had.
    OrderedMap<std::uint32_t, Ref<MSG::MsgQuestInfo>> held;
};

WM_SANDBOX_SAVED(Quests, held);

// Gives the saved map itself, not a copy, so a change made through it is a change to the role.
OrderedMap<std::uint32_t, Ref<MSG::MsgQuestInfo>>& Held(Session& session) {
    return RoleOf(session).Section<Quests>().held;
}

const ConfigTable<std::uint32_t, NpcQuestRow>& NpcTable(Session& session) {
    return Table<NpcQuestRow>(session.Server(), "scene/npc");
}

/// The object id of the NPC whose list names the quest; none when no NPC does.
std::uint32_t NpcObjectFor(Session& session, std::uint32_t questId, List<std::uint32_t> NpcQuestRow::* list) {
    // The first NPC in table order wins if several name the quest. The table's id is turned into
    // an object id, since that is what the quest messages carry.
    for (const auto& [id, npc] : NpcTable(session).config) {
        if (((*npc).*list).Contains(questId)) {
            return ObjectIdOfNpc(id);
        }
    }
    return kNoQuestNpc;
}

// Goes through the table once and offers the first main-line quest and every branch quest. With
// main-line quests 1 and 2 and a branch quest 50, it offers 1 and 50. It sends nothing;
// `SendHeldQuests` does that when the role enters the world.
void OfferFirstQuests(Session& session) {
    bool mainOffered = false;
    for (const auto& [id, row] : QuestTable(session).config) {
        const bool firstMain = row->QuestType == eQuestType::eQT_MainLine && !mainOffered;
        if (firstMain || row->QuestType == eQuestType::eQT_Branch) {
            Offer(session, *row);
        }
        // Set only after the row has been tested, and never reset, so later main-line rows are
        // skipped.
        mainOffered = mainOffered || firstMain;
    }
}

void SendHeldQuests(Session& session) {
    List<Ref<MSG::MsgQuestInfo>> open;
    for (const auto& [id, quest] : Held(session)) {
        // Quests that are over are held only as a record, so the client isn't sent them.
        if (StatusOf(*quest) != eQS_Over) {
            open.push_back(quest);
        }
    }
    SendQuests(session, open);
}

// Narrows an NPC's list to the quests that the role holds and hasn't finished. The result shares
// the held quests' base records, and it is empty when the NPC has nothing for this role.
List<Ref<MSG::MsgQuestBaseInfo>> NpcBaseInfos(Session& session, const List<std::uint32_t>& questIds) {
    List<Ref<MSG::MsgQuestBaseInfo>> infos;
    for (const std::uint32_t questId : questIds) {
        const Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, questId);
        if (quest && StatusOf(*quest) != eQS_Over) {
            infos.push_back(quest->baseInfo);
        }
    }
    return infos;
}

bool IsAllDone(const MSG::MsgQuestInfo& quest) {
    for (const Ref<MSG::MsgQuestTargetStatus>& target : quest.questTarget) {
        if (!target->isCompleted) {
            return false;
        }
    }
    return true;
}

WM_SANDBOX_HOOK(RoleCreated, OfferFirstQuests);
WM_SANDBOX_HOOK(EnterWorld, SendHeldQuests);
WM_SANDBOX_HOOK(EnteredScene, SendNpcQuests);

}  // namespace

const ConfigTable<std::uint32_t, QuestRow>& QuestTable(Session& session) {
    return Table<QuestRow>(session.Server(), "Quest");
}

Ref<TargetRow> TargetOf(Session& session, std::uint32_t targetId) {
    return Table<TargetRow>(session.Server(), "QuestTarget").GetConfig(targetId);
}

// Empty when the role doesn't hold the quest, so test it before use. Otherwise it is the held
// record itself, and changes to it stay with the role.
Ref<MSG::MsgQuestInfo> HeldQuest(Session& session, std::uint32_t questId) {
    return Held(session).Get(questId);
}

eQuestStatus StatusOf(const MSG::MsgQuestInfo& quest) {
    return static_cast<eQuestStatus>(quest.baseInfo->questStatus);
}

// Status and time change together; `OnAccept` reports this time as the moment of acceptance.
void SetStatus(MSG::MsgQuestInfo& quest, eQuestStatus status, std::uint32_t now) {
    quest.baseInfo->questStatus = static_cast<std::uint32_t>(status);
    quest.baseInfo->updateTime = now;
}

// The new quest has no targets yet: `OnAccept` fills them in from the table. Check that the quest
// isn't held before calling this, as the callers in quests.cpp do, because the new record starts
// from nothing. The client hears of it only through a separate send.
Ref<MSG::MsgQuestInfo> Offer(Session& session, const QuestRow& row) {
    const auto quest = MakeRef<MSG::MsgQuestInfo>();
    quest->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
    quest->baseInfo->questId = row.ID;
    quest->baseInfo->npcGiverId = NpcObjectFor(session, row.ID, &NpcQuestRow::GiveQuestId);
    quest->baseInfo->npcResponserId = NpcObjectFor(session, row.ID, &NpcQuestRow::ResponseQuestId);
    SetStatus(*quest, eQS_Available, session.Server().Now());
    Held(session).Set(row.ID, quest);
    return quest;
}

void SendQuests(Session& session, const List<Ref<MSG::MsgQuestInfo>>& quests) {
    MSG::MsgQuestAcceptedQuestSync sync;
    sync.questInfoList = quests;
    session.Send(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
}

void SendState(Session& session, const MSG::MsgQuestInfo& quest) {
    MSG::MsgQuestStateSync sync;
    sync.questNpcInfo = quest.baseInfo;
    sync.npcGiverId = quest.baseInfo->npcGiverId;
    sync.npcResponserId = quest.baseInfo->npcResponserId;
    session.Send(MSG_QUEST_QUEST_STATE_SYNC, sync);
}

/// Tells the client which of the scene's NPCs give and take back the held quests.
void SendNpcQuests(Session& session) {
    const int sceneId = PlaceOf(session).sceneId;
    for (const auto& [id, npc] : NpcTable(session).config) {
        if (npc->SceneId != sceneId) {
            continue;
        }
        MSG::MsgQuestNpcGiverSync giver;
        giver.npcId = ObjectIdOfNpc(id);
        giver.questNpcGiverInfo = NpcBaseInfos(session, npc->GiveQuestId);
        // An NPC gets a message only for a list that has something in it, so one NPC may cause two
        // messages, one or none.
        if (!giver.questNpcGiverInfo.empty()) {
            session.Send(MSG_QUEST_NPC_GIVER_SYNC, giver);
        }
        MSG::MsgQuestNpcResponserSync responder;
        responder.npcId = giver.npcId;
        responder.questNpcResponserInfo = NpcBaseInfos(session, npc->ResponseQuestId);
        if (!responder.questNpcResponserInfo.empty()) {
            session.Send(MSG_QUEST_NPC_RESPONSER_SYNC, responder);
        }
    }
}

// The index must be a valid one, as `OpenTarget` gives it; it isn't checked here.
void Progress(Session& session, MSG::MsgQuestInfo& quest, std::uint32_t index, std::uint32_t amount) {
    MSG::MsgQuestTargetStatus& target = *quest.questTarget[index];
    const Ref<TargetRow> row = TargetOf(session, target.questTargetId);
    // A target without a table row counts as needing one.
    const std::uint32_t needed = row ? row->TargetCount : 1;
    // The count stops at what is needed: with 5 needed, 3 counted and an amount of 4, it becomes 5
    // and the target is done.
    target.currentCount = std::min(needed, target.currentCount + amount);
    target.isCompleted = target.currentCount >= needed;
    MSG::MsgQuestTargetStateSync sync;
    sync.questId = quest.baseInfo->questId;
    sync.index = index;
    sync.targetStatus = quest.questTarget[index];
    session.Send(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
    // Checked after the target's own sync, so the client sees the last target done before it hears
    // that the quest is complete.
    if (IsAllDone(quest)) {
        SetStatus(quest, eQS_Complete, session.Server().Now());
        SendState(session, quest);
    }
}

/// The index of the first open target of that type whose parameter matches, or of any parameter when none
/// is given; -1 for none.
int OpenTarget(Session& session, const MSG::MsgQuestInfo& quest, eQuestTargetType type,
               std::optional<std::uint32_t> param1) {
    for (int index = 0; index < quest.questTarget.Count(); ++index) {
        const MSG::MsgQuestTargetStatus& target = *quest.questTarget[index];
        const Ref<TargetRow> row = TargetOf(session, target.questTargetId);
        if (target.isCompleted || !row || row->TargetType != type) {
            continue;
        }
        // A `Param1` of 0 in the row accepts any parameter. A row with 7 matches a given 7 but not
        // 8, and it also matches when no parameter is given, as for pet hand-overs, whose details
        // `IsAsked` checks later.
        if (!param1 || row->Param1 == 0 || row->Param1 == *param1) {
            return index;
        }
    }
    return -1;
}

// One event can move several quests, but at most one target in each, and what is left over isn't
// passed on. If a quest has two matching targets that need 3 each, an amount of 5 brings the first
// to 3 and leaves the second at 0. Only accepted, unfinished quests count.
void CountQuestTargets(Session& session, eQuestTargetType type, std::uint32_t param1, std::uint32_t amount) {
    for (const auto& [id, quest] : Held(session)) {
        if (StatusOf(*quest) != eQS_InComplete) {
            continue;
        }
        if (const int index = OpenTarget(session, *quest, type, param1); index >= 0) {
            Progress(session, *quest, static_cast<std::uint32_t>(index), amount);
        }
    }
}

}  // namespace wm::sandbox
