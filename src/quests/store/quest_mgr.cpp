/*
 * Keeps the client's quest records in step with the server and tells the rest of the game about
 * changes. Syncs and replies reach the handlers registered in Init, which update questInfoDict and
 * the two per-NPC id lists and then fire the actions. An accepted or completed quest may first
 * play a movie; its update then waits in AfterMovie and is dropped if the connection is lost
 * meanwhile. The request methods only send, so records change when the server answers. Finished
 * and unavailable quests leave the dictionary in tidyQuestStatus, before OnQuestChangeAction
 * fires.
 */
#include "quests/store/quest_mgr.h"

#include "engine/base/log.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_config.h"
#include "quests/talk/movie_talk_mgr.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk_entries/quest_target_talk_tool.h"
#include "quests/talk_entries/quest_tool.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {

WM_GAME_MODULE(QuestMgr);

using enum eQuestStatus;

namespace {

// A number that the enum does not name passes through unchanged and then matches none of the
// status tests.
eQuestStatus StatusOf(std::uint32_t value) {
    return static_cast<eQuestStatus>(value);
}

// Both lead to onQuestCompleteHandle, which treats them apart: a Complete quest may ask for its
// reward, an Over one is reported as finished.
bool IsFinishing(eQuestStatus status) {
    return status == eQS_Over || status == eQS_Complete;
}

// Makes a new record instead of rewriting the slot's old one, so whoever kept the earlier target
// record does not see the new values. The row must not be null; the callers look it up first.
Ref<QuestTargetInfo> MakeTarget(const Ref<QuestTargetConfig>& row, std::uint32_t count, bool completed) {
    const auto target = MakeRef<QuestTargetInfo>();
    target->questTargetId = row->ID;
    target->questTargetCfg = row;
    target->currentCount = count;
    target->isCompleted = completed;
    return target;
}

}  // namespace

// Covers pets, eggs and runes, but not eQTT_GiveNpcItem. A quest that passes asks for its reward
// as soon as it turns Complete, and its completion movie is not held back for the responder.
bool IsHaveDeliveryTarget(const QuestInfo& quest) {
    return quest.IsHaveGivePetQuest() || quest.IsHaveQuestTargetType(eQuestTargetType::eQTT_GiveNpcEgg) ||
           quest.IsHaveGiveRuneQuest();
}

void QuestMgr::Init() {
    questCheckMgr.Init();
    NpcTalkMgr::Instance().RegInjector(this);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_QUEST_NPC_GIVER_SYNC, this, &QuestMgr::OnQuestNpcGiverSync);
    net.RegMsgAction(MSG_QUEST_NPC_RESPONSER_SYNC, this, &QuestMgr::OnQuestNpcResponserSync);
    net.RegMsgAction(MSG_QUEST_ACCEPTED_QUEST_SYNC, this, &QuestMgr::OnAllAcceptedQuestSync);
    net.RegMsgAction(MSG_QUEST_QUEST_STATE_SYNC, this, &QuestMgr::OnQuestStateSync);
    net.RegMsgAction(MSG_QUEST_QUEST_TARGET_STATE_SYNC, this, &QuestMgr::OnQuestTargetStateSync);
    net.RegMsgAction(MSG_QUEST_ERR_RETURN, this, &QuestMgr::OnQuestErrReturnSync);
    net.RegMsgAction(MSG_QUEST_ACCEPT_QUEST_RES, this, &QuestMgr::OnAcceptedQuestRes);
    net.RegMsgAction(MSG_QUEST_CANCEL_QUEST_RES, this, &QuestMgr::OnCancelQuestRes);
    net.RegMsgAction(MSG_QUEST_GET_REWARD_RES, this, &QuestMgr::OnQuestRewardRes);
    net.RegMsgAction(MSG_QUEST_NPC_COMMAND_RES, this, &QuestMgr::OnNpcCommandRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &QuestMgr::OnDisConnecAction);
}

void QuestMgr::Release() {
    questCheckMgr.Release();
    NpcTalkMgr::Instance().UnRegInjector(this);
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

List<Ref<NpcTalkItem>> QuestMgr::GetNpcTalkItems(std::uint32_t npcId) {
    // The two per-NPC lists hold ids only. tidyQuestStatus takes a quest out of the dictionary but
    // not out of these lists, so they can name quests that GetQuestInfo no longer finds.
    return QuestTargetTalkTool::GetListNpcTalkItem(npcId, GetAllQuestInfo(), npcGiverQuestDict,
                                                   npcResponserQuestDict);
}

void QuestMgr::OnItemSelected(const Ref<NpcObject>& npcObject, const Ref<TalkItemParam>& itemParam) {
    QuestTargetTalkTool::OnQuestItemSelected(npcObject, itemParam, &QuestTool::HandleFight);
}

Ref<QuestInfo> QuestMgr::GetQuestInfo(std::uint32_t questId) const {
    return questInfoDict.Get(questId);
}

List<Ref<QuestInfo>> QuestMgr::GetAllQuestInfo() const {
    // The list is the caller's own, so quests may be removed from the dictionary while it is
    // walked; the records in it are shared.
    List<Ref<QuestInfo>> quests;
    quests.reserve(questInfoDict.size());
    for (const auto& [id, quest] : questInfoDict) {
        quests.push_back(quest);
    }
    return quests;
}

Ref<QuestInfo> QuestMgr::GetMainQuestInfo() const {
    Ref<QuestInfo> main;
    // There is no early exit: if several main-line quests are held, the last in dictionary order
    // is returned. Quests without a config row are passed over.
    for (const auto& [id, quest] : questInfoDict) {
        if (quest->questCfg && quest->questCfg->QuestType == eQuestType::eQT_MainLine) {
            main = quest;
        }
    }
    return main;
}

std::uint32_t QuestMgr::GetMainQuestId() const {
    const Ref<QuestInfo> main = GetMainQuestInfo();
    return main ? main->questId : 0;
}

bool QuestMgr::IsMainQuestFinished(std::uint32_t questId) const {
    const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(questId);
    if (!row || row->QuestType != eQuestType::eQT_MainLine) {
        return false;
    }
    const Ref<QuestInfo> main = GetMainQuestInfo();
    // With no main-line quest held, any main-line id counts as finished, so the answer means
    // something only once the quests have been synchronised.
    if (!main) {
        return true;
    }
    // Relies on main-line ids that grow along the story: with quest 12 held, 10 counts as finished
    // and 14 does not, while 12 itself does once its status is Complete.
    if (main->questId != questId) {
        return main->questId > questId;
    }
    return main->questStatus == eQS_Complete;
}

bool QuestMgr::IsQuestAcceped(std::uint32_t questId) const {
    const Ref<QuestInfo> quest = GetQuestInfo(questId);
    // Means in progress: when the status moves on to Complete, the answer turns false again.
    return quest && quest->questStatus == eQS_InComplete;
}

void QuestMgr::AcceptQuestReq(std::uint32_t questId, std::uint32_t npcGiverId) {
    MSG::MsgQuestAcceptQuestReq request;
    request.questId = questId;
    request.npcGiverId = npcGiverId;
    NetMgr::Instance().SendMsg(MSG_QUEST_ACCEPT_QUEST_REQ, request);
}

void QuestMgr::GetQuestRewardReq(std::uint32_t questId, std::uint32_t npcId) {
    MSG::MsgQuestGetRewardReq request;
    request.questId = questId;
    request.npcId = npcId;
    NetMgr::Instance().SendMsg(MSG_QUEST_GET_REWARD_REQ, request);
}

void QuestMgr::NpcCommandReq(eQuestTargetType targetType, std::uint32_t questId, std::uint32_t npcId,
                             std::uint32_t param1, std::uint32_t param2) {
    MSG::MsgQuestNpcCommandReq request;
    request.questTargetType = static_cast<std::uint32_t>(targetType);
    request.questId = questId;
    request.npcId = npcId;
    request.param1 = param1;
    request.param2 = param2;
    NetMgr::Instance().SendMsg(MSG_QUEST_NPC_COMMAND_REQ, request);
}

void QuestMgr::OnDisConnecAction() {
    // A movie begun before the loss may still end later; the new serial makes its AfterMovie
    // callback do nothing.
    ++connectionSerial;
    // Raised on each path here that alters the held quests, so a new path should raise it too.
    ++changes;
    questInfoDict.clear();
    // Only the id lists are emptied; the NPC keys stay.
    for (auto& [npcId, quests] : npcGiverQuestDict) {
        quests.clear();
    }
    for (auto& [npcId, quests] : npcResponserQuestDict) {
        quests.clear();
    }
}

Ref<QuestInfo> QuestMgr::TakeOrAdd(std::uint32_t questId) {
    // A held record is returned and not replaced, so those who keep a Ref to it go on seeing
    // updates. A new one has just its id set, and the caller must fill in the rest.
    if (Ref<QuestInfo> held = GetQuestInfo(questId)) {
        return held;
    }
    const auto quest = MakeRef<QuestInfo>();
    quest->questId = questId;
    questInfoDict.Set(questId, quest);
    ++changes;
    return quest;
}

void QuestMgr::OnQuestNpcGiverSync(Ref<MSG::MsgQuestNpcGiverSync> sync) {
    bindNpcQuests(npcGiverQuestDict, sync->npcId, sync->questNpcGiverInfo);
}

void QuestMgr::OnQuestNpcResponserSync(Ref<MSG::MsgQuestNpcResponserSync> sync) {
    bindNpcQuests(npcResponserQuestDict, sync->npcId, sync->questNpcResponserInfo);
}

void QuestMgr::bindNpcQuests(NpcQuestDict& index, std::uint32_t npcId,
                             const List<Ref<MSG::MsgQuestBaseInfo>>& quests) {
    // Creates an empty list for an NPC seen for the first time. Ids are merged without duplicates:
    // a list of 3,4 and a sync of 4,5 give 3,4,5.
    List<std::uint32_t>& npcQuests = index[npcId];
    for (const Ref<MSG::MsgQuestBaseInfo>& info : quests) {
        if (!npcQuests.Contains(info->questId)) {
            npcQuests.push_back(info->questId);
        }
        Ref<QuestInfo> quest = GetQuestInfo(info->questId);
        if (!quest) {
            quest = TakeOrAdd(info->questId);
            // Stays null when the table has no such quest, which is why GetMainQuestInfo tests
            // questCfg before it reads the type.
            quest->questCfg = QuestConfigMgr::Instance().GetConfig(info->questId);
        }
        quest->questStatus = StatusOf(info->questStatus);
        quest->updateTime = info->updateTime;
        quest->npcGiverId = info->npcGiverId;
        quest->npcResponserId = info->npcResponserId;
        ++changes;
    }
    OnNpcBindQustAction(npcId);
}

void QuestMgr::OnAllAcceptedQuestSync(Ref<MSG::MsgQuestAcceptedQuestSync> sync) {
    for (const Ref<MSG::MsgQuestInfo>& entry : sync->questInfoList) {
        const MSG::MsgQuestBaseInfo& base = *entry->baseInfo;
        const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(base.questId);
        // A quest without a row is left out entirely, so no record is made for it here.
        if (!row) {
            continue;
        }
        const Ref<QuestInfo> quest = TakeOrAdd(base.questId);
        quest->questCfg = row;
        quest->questStatus = StatusOf(base.questStatus);
        quest->updateTime = base.updateTime;
        quest->npcGiverId = base.npcGiverId;
        quest->npcResponserId = base.npcResponserId;
        for (std::size_t slot = 0; slot < quest->targetInfo.size() && slot < entry->questTarget.size();
             ++slot) {
            // Pairs by position: entry i of the sync fills slot i, and slots past the end of the
            // sync keep what they had.
            const MSG::MsgQuestTargetStatus& status = *entry->questTarget[slot];
            // A target without a row leaves its slot as it was.
            if (const auto target = QuestTargetConfigMgr::Instance().GetConfig(status.questTargetId)) {
                quest->targetInfo[slot] = MakeTarget(target, status.currentCount, status.isCompleted);
            }
        }
        ++changes;
        // A quest that was already Complete when the sync came still asks for its reward this way.
        // No completion movie is played on this path.
        if (IsFinishing(quest->questStatus)) {
            onQuestCompleteHandle(quest);
        }
    }
    // Fires after the loop, so its listeners find the whole list stored. The finished and complete
    // actions fired inside the loop can run before later entries are in place.
    OnQuestSynchronizationDoneAction();
}

void QuestMgr::onQuestCompleteHandle(const Ref<QuestInfo>& quest) {
    if (!quest) {
        return;
    }
    if (quest->questStatus == eQS_Complete) {
        // Only kNoQuestNpc means that there is no responder; an id of 0 goes on to the second
        // test. A quest with a responder and nothing to deliver sends no request from here.
        if (quest->npcResponserId == kNoQuestNpc) {
            GetQuestRewardReq(quest->questId, kNoQuestNpc);
        } else if (IsHaveDeliveryTarget(*quest)) {
            GetQuestRewardReq(quest->questId, quest->npcResponserId);
        }
    }
    if (quest->questStatus == eQS_Over) {
        OnQuestFinishedAction(quest);
    }
    if (quest->questStatus == eQS_Complete) {
        OnQuestCompleteAction(quest);
    }
}

void QuestMgr::AfterMovie(int movieId, Action<> apply) {
    if (movieId < 1) {
        // Without a movie the action runs before this method returns, so callers must be ready for
        // both immediate and delayed use.
        apply();
        return;
    }
    // Copied now and compared when the movie ends: if it began at serial 3 and a disconnect made
    // it 4, the action is dropped, because the records it was meant for have been cleared.
    const std::uint32_t serial = connectionSerial;
    MovieTalkMgr::Instance().Play(movieId, [this, serial, apply] {
        if (serial == connectionSerial) {
            apply();
        }
    });
}

void QuestMgr::OnQuestStateSync(Ref<MSG::MsgQuestStateSync> sync) {
    // A state sync does not create a record; one for a quest that is not held is ignored.
    if (!GetQuestInfo(sync->questNpcInfo->questId)) {
        return;
    }
    const MSG::MsgQuestBaseInfo& base = *sync->questNpcInfo;
    // Only a change to Complete can wait for a movie; other states apply at once.
    if (StatusOf(base.questStatus) != eQS_Complete) {
        onQuestState(sync);
        return;
    }
    const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(base.questId);
    if (!row) {
        return;
    }
    // With a responder and nothing to hand over, the movie waits for the walker to reach the responder.
    const bool movieAtResponder =
        row->ResponseNpcCfg.Lock() && !IsHaveDeliveryTarget(*GetQuestInfo(base.questId));
    const int movieId = movieAtResponder ? 0 : row->CompleteMovieId;
    // A movie id of 0 applies the sync at once. A delivery quest with CompleteMovieId 20 plays
    // movie 20 first and keeps its old status until the movie ends.
    AfterMovie(movieId, [this, sync] { onQuestState(sync); });
}

void QuestMgr::onQuestState(Ref<MSG::MsgQuestStateSync> sync) {
    const MSG::MsgQuestBaseInfo& base = *sync->questNpcInfo;
    // Looked up again, since the quest may have left the dictionary while the movie played.
    const Ref<QuestInfo> quest = GetQuestInfo(base.questId);
    if (!quest) {
        return;
    }
    quest->questStatus = StatusOf(base.questStatus);
    quest->updateTime = base.updateTime;
    // The sync's own ids, 0 when left out; those inside its quest record are not used.
    quest->npcGiverId = sync->npcGiverId;
    quest->npcResponserId = sync->npcResponserId;
    ++changes;
    // Comes before tidyQuestStatus, so listeners of the finished action still find an Over quest
    // in the dictionary. Listeners of OnQuestChangeAction no longer do, but they receive the
    // record, which the local Ref keeps alive.
    if (IsFinishing(quest->questStatus)) {
        onQuestCompleteHandle(quest);
    }
    tidyQuestStatus();
    OnQuestChangeAction(quest);
}

void QuestMgr::OnQuestTargetStateSync(Ref<MSG::MsgQuestTargetStateSync> sync) {
    const Ref<QuestInfo> quest = GetQuestInfo(sync->questId);
    const Ref<QuestTargetInfo> slot = quest ? quest->GetTargetInfo(sync->index) : nullptr;
    const MSG::MsgQuestTargetStatus& status = *sync->targetStatus;
    // Index and target id must both fit: a sync for slot 2 that names another target than the one
    // held there is dropped, as is an index past the last slot.
    if (!slot || slot->questTargetId != status.questTargetId) {
        return;
    }
    // Changes the slot's record in place, unlike the full sync, which puts a new one there.
    slot->isCompleted = status.isCompleted;
    slot->currentCount = status.currentCount;
    ++changes;
    OnQuestChangeAction(quest);
    // Each sync that reports the target done plays it.
    const int movieId = slot->questTargetCfg ? slot->questTargetCfg->CompleteMovieId : 0;
    // The progress is already stored and announced by now; unlike a quest's completion, it does
    // not wait for the movie.
    if (slot->isCompleted && movieId > 0) {
        MovieTalkMgr::Instance().Play(movieId);
    }
}

void QuestMgr::OnQuestErrReturnSync(Ref<MSG::MsgQuestErrReturn> error) {
    Log::Error("OnQuestErrReturnSync -> " + std::to_string(error->errorCode));
}

void QuestMgr::OnAcceptedQuestRes(Ref<MSG::MsgQuestAcceptQuestRes> reply) {
    const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(reply->questId);
    if (!row) {
        return;
    }
    // A new quest is not held until the accept movie has ended, so IsQuestAcceped stays false for
    // it while the movie plays.
    AfterMovie(row->AcceptMovieId, [this, reply] { onQuestAccepted(reply); });
}

void QuestMgr::onQuestAccepted(Ref<MSG::MsgQuestAcceptQuestRes> reply) {
    const Ref<QuestConfig> row = QuestConfigMgr::Instance().GetConfig(reply->questId);
    if (!row) {
        return;
    }
    const Ref<QuestInfo> quest = TakeOrAdd(reply->questId);
    quest->questCfg = row;
    quest->questStatus = eQS_InComplete;
    quest->updateTime = reply->acceptTime;
    for (std::size_t slot = 0; slot < quest->targetInfo.size() && slot < reply->questTarget.size(); ++slot) {
        if (const auto target = QuestTargetConfigMgr::Instance().GetConfig(reply->questTarget[slot])) {
            // The reply carries bare target ids without progress, so targets start at count 0 and
            // not completed.
            quest->targetInfo[slot] = MakeTarget(target, 0, false);
        }
    }
    ++changes;
    tidyQuestStatus();
    // The record is filled in before anyone hears of it. Change listeners come first, then the
    // fight check and the talk with the giver, and accept listeners last.
    OnQuestChangeAction(quest);
    QuestTool::HandleFight(quest, true);
    handleAccpetedTalkTarget(quest);
    OnQuestAcceptAction(quest);
}

void QuestMgr::handleAccpetedTalkTarget(const Ref<QuestInfo>& quest) {
    // Opens the talk directly when the new quest asks the player to speak with the very NPC that
    // gave it. The quest's questCfg must be set, as onQuestAccepted has just done.
    const Ref<NpcConfig> giver = quest->questCfg->GiverNpcCfg.Lock();
    if (!giver) {
        return;
    }
    const List<Ref<QuestTargetConfig>>& targets = quest->questCfg->QuestTarget;
    for (std::uint32_t index = 0; index < targets.size(); ++index) {
        const Ref<QuestTargetConfig>& target = targets[index];
        const Ref<QuestTargetInfo> slot = quest->GetTargetInfo(index);
        // An empty slot counts as open, so a target without a stored record can still start the
        // talk.
        const bool open = !(slot && slot->isCompleted);
        if (target->TargetType == eQuestTargetType::eQTT_TalkWithNpc && open && target->Param1 == giver->ID) {
            if (const Ref<NpcObject> npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(target->Param1)) {
                NpcTalkMgr::Instance().TalkToNpc(npc, false);
            }
            // The first fitting target ends the search, even when its NPC has no object and no
            // talk was opened.
            return;
        }
    }
}

void QuestMgr::OnCancelQuestRes(Ref<MSG::MsgQuestCancelQuestRes>) {}

void QuestMgr::OnQuestRewardRes(Ref<MSG::MsgQuestGetRewardRes> reply) {
    // The reply is just handed on to listeners; no quest record changes here.
    OnQuestRewardResAction(reply);
}

void QuestMgr::OnNpcCommandRes(Ref<MSG::MsgQuestNpcCommandRes>) {}

void QuestMgr::tidyQuestStatus() {
    // Walks a copy, because removing entries from the dictionary while iterating over it would
    // upset the loop. Complete quests stay, as their reward may still be open.
    for (const Ref<QuestInfo>& quest : GetAllQuestInfo()) {
        if (quest->questStatus == eQS_Over || quest->questStatus == eQS_Unavailable) {
            questInfoDict.Remove(quest->questId);
            ++changes;
        }
    }
}

}  // namespace wm
