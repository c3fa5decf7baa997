// The requests that move a role's quests on: accepting one at its giver, the NPC commands that count its
// targets, and paying it at its responder, which offers the next main-line quest.
#include "sandbox/features/quests.h"

#include "items/currency/currency_type.h"
#include "protocol/activity/common_reward.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/maps.h"
#include "sandbox/features/npcs.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/quest_log.h"
#include "sandbox/features/rewards.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using enum eQuestStatus;

// The client shows a quest's rewards from its own table.
constexpr std::uint32_t kShowNowhere = 0;
constexpr std::uint32_t kEggLevel = 1;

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

/// Talks and item hand-overs name the NPC by its row, a pet shown names its species; a pet or egg handed over
/// names its place, checked when it is taken.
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

bool IsPetHandOver(eQuestTargetType type) {
    using enum eQuestTargetType;
    return type == eQTT_GiveNpcPet || type == eQTT_GiveNpcPetLv || type == eQTT_GiveNpcPetSex ||
           type == eQTT_GiveNpcEgg;
}

/// What the target asks of a pet or an egg: the kind, its species unless any will do, and its level or sex.
bool IsAsked(const TargetRow& row, const MSG::MsgPetInfo& pet) {
    using enum eQuestTargetType;
    if (pet.isEgg != (row.TargetType == eQTT_GiveNpcEgg) || (row.Param1 != 0 && pet.petCfgId != row.Param1)) {
        return false;
    }
    if (row.TargetType == eQTT_GiveNpcPetLv) {
        return pet.level >= row.Param2;
    }
    return row.TargetType != eQTT_GiveNpcPetSex || pet.sex == row.Param2;
}

/// A pet or egg handed over, from the place that the request names, if it is what the target asks and can be
/// spared.
bool TakePet(Session& session, const TargetRow& row, const MSG::MsgQuestNpcCommandReq& request) {
    const Ref<MSG::MsgPetInfo> pet = PetInPlace(session, request.param1, request.param2);
    return pet && IsAsked(row, *pet) && GiveUpPet(session, pet->petObjId);
}

/// How far a hand-over moves its target: an item hand-over takes all that is still missing, a pet or an egg
/// counts one; 0 when nothing could be taken.
std::uint32_t TakeDelivery(Session& session, const MSG::MsgQuestTargetStatus& target,
                           const MSG::MsgQuestNpcCommandReq& request) {
    const Ref<TargetRow> row = TargetOf(session, target.questTargetId);
    if (!row) {
        return 1;
    }
    if (IsPetHandOver(row->TargetType)) {
        return TakePet(session, *row, request) ? 1 : 0;
    }
    if (row->TargetType != eQuestTargetType::eQTT_GiveNpcItem) {
        return row->TargetCount;
    }
    const std::uint32_t missing = row->TargetCount - target.currentCount;
    return TakeItem(session, row->Param2, missing) ? missing : 0;
}

void OnNpcCommand(Session& session, const MSG::MsgQuestNpcCommandReq& request) {
    const Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, request.questId);
    if (!quest || StatusOf(*quest) != eQS_InComplete) {
        return;
    }
    const auto type = static_cast<eQuestTargetType>(request.questTargetType);
    const int index = OpenTarget(session, *quest, type, CommandParameter(session, request));
    if (index < 0) {
        return;
    }
    const std::uint32_t counted = TakeDelivery(session, *quest->questTarget[index], request);
    if (counted != 0) {
        Progress(session, *quest, static_cast<std::uint32_t>(index), counted);
    }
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
    FindWaysShownBy(session, row->ID);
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

/// The quest's targets, from nothing done to all done.
void WriteTargets(Session& session, MSG::MsgQuestInfo& quest, const QuestRow& row, bool done) {
    quest.questTarget.clear();
    for (const std::uint32_t targetId : row.QuestTarget) {
        const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
        target->questTargetId = targetId;
        const Ref<TargetRow> targetRow = TargetOf(session, targetId);
        target->currentCount = done && targetRow ? targetRow->TargetCount : 0;
        target->isCompleted = done;
        quest.questTarget.push_back(target);
    }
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
    const bool done = status == eQS_Complete || status == eQS_Over;
    quest->questTarget.clear();
    if (done || status == eQS_InComplete) {
        WriteTargets(session, *quest, *row, done);
    }
    SendQuests(session, {quest});
    SendState(session, *quest);
    SendNpcQuests(session);
}

/// `passquest ID`: every main-line quest before that one is handed in and pays what it pays, and the line
/// goes on from there. Past the line's last quest, the whole line is done.
void PassQuestCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t untilId = arguments.Number(0);
    for (const auto& [id, row] : QuestTable(session).config) {
        if (row->QuestType != eQuestType::eQT_MainLine || id >= untilId) {
            continue;
        }
        Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, id);
        if (quest && StatusOf(*quest) == eQS_Over) {
            continue;
        }
        const bool isKnown = static_cast<bool>(quest);
        if (!isKnown) {
            quest = Offer(session, *row);
        }
        WriteTargets(session, *quest, *row, true);
        SetStatus(*quest, eQS_Over, session.Server().Now());
        Pay(session, *row);
        FindWaysShownBy(session, id);
        // The client forgets a quest that is over, and never heard of one that was not offered.
        if (isKnown) {
            SendState(session, *quest);
        }
    }
    if (untilId > 0) {
        OfferNextMainQuest(session, untilId - 1);
    }
    SendNpcQuests(session);
}

WM_SANDBOX_HANDLER(MSG_QUEST_ACCEPT_QUEST_REQ, OnAccept);
WM_SANDBOX_HANDLER(MSG_QUEST_NPC_COMMAND_REQ, OnNpcCommand);
WM_SANDBOX_HANDLER(MSG_QUEST_GET_REWARD_REQ, OnGetReward);
WM_SANDBOX_REFUSAL(MSG_QUEST_ACCEPT_QUEST_REQ, RefuseAccept);
WM_SANDBOX_REFUSAL(MSG_QUEST_NPC_COMMAND_REQ, RefuseNpcCommand);
WM_SANDBOX_REFUSAL(MSG_QUEST_GET_REWARD_REQ, RefuseReward);
WM_SANDBOX_GM(setquest, SetQuestCommand);
WM_SANDBOX_GM(passquest, PassQuestCommand);

}  // namespace
}  // namespace wm::sandbox
