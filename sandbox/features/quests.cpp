// Quests follow their table: the first main-line quest and the branch quests are offered to a new role, each
// main-line quest offers the next one when it is paid, and targets count up to their `TargetCount`.
#include "sandbox/features/quests.h"

#include "items/currency/currency_type.h"
#include "protocol/activity/common_reward.pb.h"
#include "protocol/world/quest.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/npcs.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/rewards.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using enum eQuestStatus;

// The client shows a quest's rewards from its own table.
constexpr std::uint32_t kShowNowhere = 0;
constexpr std::uint32_t kEggLevel = 1;

struct QuestRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, QuestType, QuestTarget, QuestReward); }

    std::uint32_t ID = 0;
    eQuestType QuestType{};
    List<std::uint32_t> QuestTarget;
    std::uint32_t QuestReward = 0;
};

struct TargetRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, TargetType, TargetCount, Param1, Param2); }

    std::uint32_t ID = 0;
    eQuestTargetType TargetType{};
    std::uint32_t TargetCount = 0;
    std::uint32_t Param1 = 0;
    std::uint32_t Param2 = 0;
};

struct RewardRow : ConfigBase {
    void LoadByLine() override {
        WM_READ_COLUMNS(ID, Exp, Gold, Diamond, PetEgg, ItemNumber);
        Read("Item", Item);
    }

    std::uint32_t ID = 0;
    std::uint32_t Exp = 0;
    std::uint32_t Gold = 0;
    std::uint32_t Diamond = 0;
    std::uint32_t PetEgg = 0;
    List<std::uint32_t> Item;
    List<std::uint32_t> ItemNumber;
};

struct NpcQuestRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, SceneId, GiveQuestId, ResponseQuestId); }

    std::uint32_t ID = 0;
    int SceneId = 0;
    List<std::uint32_t> GiveQuestId;
    List<std::uint32_t> ResponseQuestId;
};

struct Quests {
    static constexpr char kSection[] = "quests";
    OrderedMap<std::uint32_t, Ref<MSG::MsgQuestInfo>> held;
};
WM_SANDBOX_SAVED(Quests, held);

const ConfigTable<std::uint32_t, QuestRow>& QuestTable(Session& session) {
    return Table<QuestRow>(session.Server(), "Quest");
}

Ref<TargetRow> TargetOf(Session& session, std::uint32_t targetId) {
    return Table<TargetRow>(session.Server(), "QuestTarget").GetConfig(targetId);
}

OrderedMap<std::uint32_t, Ref<MSG::MsgQuestInfo>>& Held(Session& session) {
    return RoleOf(session).Section<Quests>().held;
}

Ref<MSG::MsgQuestInfo> HeldQuest(Session& session, std::uint32_t questId) {
    return Held(session).Get(questId);
}

eQuestStatus StatusOf(const MSG::MsgQuestInfo& quest) {
    return static_cast<eQuestStatus>(quest.baseInfo->questStatus);
}

void SetStatus(MSG::MsgQuestInfo& quest, eQuestStatus status, std::uint32_t now) {
    quest.baseInfo->questStatus = static_cast<std::uint32_t>(status);
    quest.baseInfo->updateTime = now;
}

const ConfigTable<std::uint32_t, NpcQuestRow>& NpcTable(Session& session) {
    return Table<NpcQuestRow>(session.Server(), "scene/npc");
}

/// The object id of the NPC whose list names the quest; none when no NPC does.
std::uint32_t NpcObjectFor(Session& session, std::uint32_t questId, List<std::uint32_t> NpcQuestRow::* list) {
    for (const auto& [id, npc] : NpcTable(session).config) {
        if (((*npc).*list).Contains(questId)) {
            return ObjectIdOfNpc(id);
        }
    }
    return kNoQuestNpc;
}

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

void OfferFirstQuests(Session& session) {
    bool mainOffered = false;
    for (const auto& [id, row] : QuestTable(session).config) {
        const bool firstMain = row->QuestType == eQuestType::eQT_MainLine && !mainOffered;
        if (firstMain || row->QuestType == eQuestType::eQT_Branch) {
            Offer(session, *row);
        }
        mainOffered = mainOffered || firstMain;
    }
}

void SendHeldQuests(Session& session) {
    List<Ref<MSG::MsgQuestInfo>> open;
    for (const auto& [id, quest] : Held(session)) {
        if (StatusOf(*quest) != eQS_Over) {
            open.push_back(quest);
        }
    }
    SendQuests(session, open);
}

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

bool IsAllDone(const MSG::MsgQuestInfo& quest) {
    for (const Ref<MSG::MsgQuestTargetStatus>& target : quest.questTarget) {
        if (!target->isCompleted) {
            return false;
        }
    }
    return true;
}

void Progress(Session& session, MSG::MsgQuestInfo& quest, std::uint32_t index, std::uint32_t amount) {
    MSG::MsgQuestTargetStatus& target = *quest.questTarget[index];
    const Ref<TargetRow> row = TargetOf(session, target.questTargetId);
    const std::uint32_t needed = row ? row->TargetCount : 1;
    target.currentCount = std::min(needed, target.currentCount + amount);
    target.isCompleted = target.currentCount >= needed;
    MSG::MsgQuestTargetStateSync sync;
    sync.questId = quest.baseInfo->questId;
    sync.index = index;
    sync.targetStatus = quest.questTarget[index];
    session.Send(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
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
        if (!param1 || row->Param1 == 0 || row->Param1 == *param1) {
            return index;
        }
    }
    return -1;
}

void SendError(Session& session, std::uint32_t questId, eQuestErrorCode code) {
    MSG::MsgQuestErrReturn error;
    error.questId = questId;
    error.errorCode = static_cast<std::uint32_t>(code);
    session.Send(MSG_QUEST_ERR_RETURN, error);
}

void OnAccept(Session& session, const MSG::MsgQuestAcceptQuestReq& request) {
    const Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, request.questId);
    const Ref<QuestRow> row = QuestTable(session).GetConfig(request.questId, false);
    if (!quest || !row || StatusOf(*quest) != eQS_Available) {
        SendError(session, request.questId, eQuestErrorCode::eQEC_AcceptQuest_Accepted);
        return;
    }
    SetStatus(*quest, eQS_InComplete, session.Server().Now());
    quest->questTarget.clear();
    MSG::MsgQuestAcceptQuestRes reply;
    reply.questId = request.questId;
    reply.acceptTime = quest->baseInfo->updateTime;
    for (const std::uint32_t targetId : row->QuestTarget) {
        const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
        target->questTargetId = targetId;
        quest->questTarget.push_back(target);
        reply.questTarget.push_back(targetId);
    }
    session.Send(MSG_QUEST_ACCEPT_QUEST_RES, reply);
}

/// Talks and item hand-overs name the NPC by its row, a pet shown names its species; the creatures handed
/// over are taken on trust.
std::optional<std::uint32_t> CommandParameter(Session& session, const MSG::MsgQuestNpcCommandReq& request) {
    const auto type = static_cast<eQuestTargetType>(request.questTargetType);
    if (type == eQuestTargetType::eQTT_TalkWithNpc || type == eQuestTargetType::eQTT_GiveNpcItem) {
        return NpcCfgIdOf(session, request.npcId);
    }
    if (type == eQuestTargetType::eQTT_NpcLookPet) {
        return request.param1;
    }
    return std::nullopt;
}

/// An item hand-over takes what is still missing, or nothing when too few are held.
bool TakeDelivery(Session& session, const MSG::MsgQuestTargetStatus& target) {
    const Ref<TargetRow> row = TargetOf(session, target.questTargetId);
    if (!row || row->TargetType != eQuestTargetType::eQTT_GiveNpcItem) {
        return true;
    }
    return TakeItem(session, row->Param2, row->TargetCount - target.currentCount);
}

void OnNpcCommand(Session& session, const MSG::MsgQuestNpcCommandReq& request) {
    const Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, request.questId);
    if (!quest || StatusOf(*quest) != eQS_InComplete) {
        return;
    }
    const auto type = static_cast<eQuestTargetType>(request.questTargetType);
    const int index = OpenTarget(session, *quest, type, CommandParameter(session, request));
    if (index < 0 || !TakeDelivery(session, *quest->questTarget[index])) {
        return;
    }
    const Ref<TargetRow> row = TargetOf(session, quest->questTarget[index]->questTargetId);
    Progress(session, *quest, static_cast<std::uint32_t>(index), row ? row->TargetCount : 1);
}

/// An egg of the species, as the shepherd's quest pays it, for the next quest to hand back.
void GiveEgg(Session& session, std::uint32_t species) {
    const Ref<MSG::MsgPetInfo> egg = MakePet(session.Server(), species, kEggLevel);
    egg->isEgg = true;
    AddPet(session, egg);
}

MSG::MsgCommonRewardInfoSync RewardNotice(const RewardRow& reward) {
    MSG::MsgCommonRewardInfoSync notice;
    notice.showType = kShowNowhere;
    notice.getExp = reward.Exp;
    const auto addCurrency = [&notice](eCurrencyType type, std::uint32_t amount) {
        if (amount != 0) {
            const auto currency = MakeRef<MSG::MsgCurrencyNumberInfo>();
            currency->currency = static_cast<std::uint32_t>(type);
            currency->cyNumber = amount;
            notice.currencyInfo.push_back(currency);
        }
    };
    addCurrency(eCurrencyType::eCT_Gold, reward.Gold);
    addCurrency(eCurrencyType::eCT_Diamond, reward.Diamond);
    for (std::size_t i = 0; i < reward.Item.size() && i < reward.ItemNumber.size(); ++i) {
        const auto item = MakeRef<MSG::MsgItemNumberInfo>();
        item->itemId = reward.Item[i];
        item->itemNumber = reward.ItemNumber[i];
        notice.numberInfo.push_back(item);
    }
    return notice;
}

void Pay(Session& session, const QuestRow& row) {
    const Ref<RewardRow> reward =
        Table<RewardRow>(session.Server(), "QuestReward").GetConfig(row.QuestReward);
    if (!reward) {
        return;
    }
    GiveExp(session, reward->Exp);
    GrantRewards(session, RewardNotice(*reward));
    if (reward->PetEgg != 0) {
        GiveEgg(session, reward->PetEgg);
    }
}

void OfferNextMainQuest(Session& session, std::uint32_t paidId) {
    for (const auto& [id, row] : QuestTable(session).config) {
        if (row->QuestType == eQuestType::eQT_MainLine && id > paidId && !HeldQuest(session, id)) {
            SendQuests(session, {Offer(session, *row)});
            SendNpcQuests(session);
            return;
        }
    }
}

void OnGetReward(Session& session, const MSG::MsgQuestGetRewardReq& request) {
    const Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, request.questId);
    const Ref<QuestRow> row = QuestTable(session).GetConfig(request.questId, false);
    if (!quest || !row || StatusOf(*quest) != eQS_Complete) {
        SendError(session, request.questId, eQuestErrorCode::eQEC_CompleteQuest_UnknownError);
        return;
    }
    SetStatus(*quest, eQS_Over, session.Server().Now());
    Pay(session, *row);
    MSG::MsgQuestGetRewardRes reply;
    reply.questId = request.questId;
    reply.npcId = request.npcId;
    session.Send(MSG_QUEST_GET_REWARD_RES, reply);
    SendState(session, *quest);
    if (row->QuestType == eQuestType::eQT_MainLine) {
        OfferNextMainQuest(session, row->ID);
    }
}

void RefuseAccept(Session& session, const MSG::MsgQuestAcceptQuestReq& request) {
    SendError(session, request.questId, eQuestErrorCode::eQEC_AcceptQuest_UnkonwnError);
}

void RefuseNpcCommand(Session& session, const MSG::MsgQuestNpcCommandReq& request) {
    SendError(session, request.questId, eQuestErrorCode::eQEC_CompleteQuest_UnknownError);
}

void RefuseReward(Session& session, const MSG::MsgQuestGetRewardReq& request) {
    SendError(session, request.questId, eQuestErrorCode::eQEC_CompleteQuest_UnknownError);
}

/// `setquest ID STATUS`: an accepted quest has its targets, done from the complete state on; an offered one
/// has none.
void SetQuestCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t questId = arguments.Number(0);
    const auto status = static_cast<eQuestStatus>(arguments.Number(1));
    const Ref<QuestRow> row = QuestTable(session).GetConfig(questId);
    if (!row) {
        return;
    }
    Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, questId);
    if (!quest) {
        quest = Offer(session, *row);
    }
    SetStatus(*quest, status, session.Server().Now());
    quest->questTarget.clear();
    const bool done = status == eQS_Complete || status == eQS_Over;
    const bool accepted = done || status == eQS_InComplete;
    for (const std::uint32_t targetId : accepted ? row->QuestTarget : List<std::uint32_t>()) {
        const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
        target->questTargetId = targetId;
        const Ref<TargetRow> targetRow = TargetOf(session, targetId);
        target->currentCount = done && targetRow ? targetRow->TargetCount : 0;
        target->isCompleted = done;
        quest->questTarget.push_back(target);
    }
    SendQuests(session, {quest});
    SendState(session, *quest);
    SendNpcQuests(session);
}

WM_SANDBOX_HOOK(RoleCreated, OfferFirstQuests);
WM_SANDBOX_HOOK(EnterWorld, SendHeldQuests);
WM_SANDBOX_HOOK(EnteredScene, SendNpcQuests);
WM_SANDBOX_HANDLER(MSG_QUEST_ACCEPT_QUEST_REQ, OnAccept);
WM_SANDBOX_HANDLER(MSG_QUEST_NPC_COMMAND_REQ, OnNpcCommand);
WM_SANDBOX_HANDLER(MSG_QUEST_GET_REWARD_REQ, OnGetReward);
WM_SANDBOX_REFUSAL(MSG_QUEST_ACCEPT_QUEST_REQ, RefuseAccept);
WM_SANDBOX_REFUSAL(MSG_QUEST_NPC_COMMAND_REQ, RefuseNpcCommand);
WM_SANDBOX_REFUSAL(MSG_QUEST_GET_REWARD_REQ, RefuseReward);
WM_SANDBOX_GM(setquest, SetQuestCommand);

}  // namespace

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
