/*
 * Keeps the mails the server sends, keyed by id, and turns their attachments into reward items.
 * Requests leave the store alone: flags and removals follow only from the server's replies. Each
 * reply handler edits the store, raises the change count and then fires its events, so that
 * listeners and the cached red point see the new state. A lost connection or a switch to the login
 * stage empties the store.
 */
#include "social/mail/mail_mgr.h"

#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/mail.pb.h"
#include "world/game_stage.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;

struct AmountKind {
    eMailThingType thing;
    eRewardItemType reward;
};

// Attachments whose first number is an amount of a currency or a point.
constexpr AmountKind kAmountKinds[] = {
    {eMTT_Gold, eRewardItemType::eRTT_Gold},
    {eMTT_Diamond, eRewardItemType::eRTT_Diamond},
    {eMTT_Power, eRewardItemType::eRTT_Power},
    {eMTT_LotteryEggPoint, eRewardItemType::eRTT_LotteryEggPoint},
    {eMTT_Fatigue, eRewardItemType::eRTT_Fatigue},
    {eMTT_ArenaPoint, eRewardItemType::eRTT_ArenaPoint},
    {eMTT_PvpLeaguePoint, eRewardItemType::eRTT_PvpLeaguePoint},
    {eMTT_CrossPvpLeaguePoint, eRewardItemType::eRTT_CrossPvpPoint},
    {eMTT_FestivalPointRMB, eRewardItemType::eRTT_FestivalPointRMB},
    {eMTT_ConsortiaPoint, eRewardItemType::eRTT_ConsortiaPoint},
    {eMTT_ConsortiaQuestStar, eRewardItemType::eRTT_ConsortiaQuestStar},
    {eMTT_LendaryPoint, eRewardItemType::eRTT_LendaryPoint},
    {eMTT_ConsortiaSciTechPoint, eRewardItemType::eRTT_ConsortiaSciTechPoint},
    {eMTT_FestivalPointFree, eRewardItemType::eRTT_FestivalPointFree},
};

// Attachments that name a thing by id and give one of it.
constexpr AmountKind kIdKinds[] = {
    {eMTT_PetItemId, eRewardItemType::eRTT_PetItem},
    {eMTT_Bike, eRewardItemType::eRTT_Bike},
    {eMTT_GiftBag, eRewardItemType::eRTT_GiftBag},
};

// The pointer leads into the constant table, so it stays valid; null means the table does not list
// the kind.
template <std::size_t N>
const AmountKind* FindKind(const AmountKind (&kinds)[N], std::uint32_t thing) {
    for (const AmountKind& kind : kinds) {
        if (kind.thing == thing) {
            return &kind;
        }
    }
    return nullptr;
}

// The kind decides what the numbers mean. Gold with param1 500 is built from 0 and 500, as an
// amount without an id; a bike with param1 7 is built from 7 and 0. Null comes back for a kind
// found in neither the switch nor the tables, such as eMTT_Nothing.
Ref<RewardItem> MakeReward(const MSG::MailThingInfo& thing) {
    switch (thing.mailType) {
        case eMTT_Rune:
            return MakeRef<RewardItem>(eRewardItemType::eRTT_Rune, thing.param1, thing.param2, thing.param3,
                                       thing.param4);
        case eMTT_Pet: {
            auto pet = MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, thing.param1, 1);
            // A pet's second number is no amount: the count is fixed at 1 and the number travels
            // in the reward's own param1.
            pet->param1 = thing.param2;
            return pet;
        }
        case eMTT_Item:
            return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, thing.param1, thing.param2);
        default:
            break;
    }
    if (const AmountKind* amount = FindKind(kAmountKinds, thing.mailType)) {
        return MakeRef<RewardItem>(amount->reward, 0, thing.param1);
    }
    if (const AmountKind* byId = FindKind(kIdKinds, thing.mailType)) {
        return MakeRef<RewardItem>(byId->reward, thing.param1, 0);
    }
    return nullptr;
}

}  // namespace

MailMsgInfo::MailMsgInfo(Ref<MSG::MailInfo> mailInfo, std::uint32_t timeSync)
    : mailInfo(std::move(mailInfo)), timeSync(timeSync) {}

std::uint32_t MailMsgInfo::GetLeftSeconds() const {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // Unsigned: a clock that went back before the arrival counts as expired.
    const std::uint32_t elapsed = now - timeSync;
    // The comparison comes first because the unsigned subtraction would wrap. With leftTime 100
    // and arrival at 1000, 70 seconds are left at 1030 and 0 from 1100 on.
    return elapsed >= mailInfo->leftTime ? 0 : mailInfo->leftTime - elapsed;
}

std::string MailMsgInfo::LeftTimeText(std::uint32_t leftSeconds) {
    if (leftSeconds == 0) {
        return {};
    }
    if (leftSeconds < kSecondsPerDay) {
        return TimeTool::SecondsToTime_0000(leftSeconds);
    }
    return MsgCfgTool::GetMsgCfgFormat("NumberDay", LeftDays(leftSeconds));
}

std::uint32_t MailMsgInfo::LeftDays(std::uint32_t leftSeconds) {
    // Rounds down: 86399 seconds give 0 days and 172799 give 1.
    return leftSeconds / kSecondsPerDay;
}

RewardList MailMsgInfo::GetRewardItemList() const {
    RewardList rewards;
    for (const Ref<MSG::MailThingInfo>& thing : mailInfo->thinginfos) {
        // Attachments without a reward are dropped, so the list can be shorter than thinginfos.
        if (Ref<RewardItem> reward = MakeReward(*thing)) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

// Looks at the kind alone, not at whether MakeReward can build something from it.
bool MailMsgInfo::IsHaveThing() const {
    for (const Ref<MSG::MailThingInfo>& thing : mailInfo->thinginfos) {
        if (thing->mailType != eMTT_Nothing) {
            return true;
        }
    }
    return false;
}

bool MailMsgInfo::IsRedPoint() const {
    return IsHaveThing() ? !mailInfo->isGetThing : !mailInfo->isReaded;
}

WM_GAME_MODULE(MailMgr);

void MailMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_MAIL_SYNC, this, &MailMgr::OnMailSync);
    net.RegMsgAction(MSG_MAIL_GET_THINGS_RES, this, &MailMgr::OnMailGetThingRes);
    net.RegMsgAction(MSG_MAIL_READ_RES, this, &MailMgr::OnMailReadRes);
    net.RegMsgAction(MSG_MAIL_DELETE_RES, this, &MailMgr::OnMailDelete);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &MailMgr::OnDisConnecAction);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MailMgr::OnStageSwitch);
}

void MailMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.Remove(this, &MailMgr::OnDisConnecAction);
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &MailMgr::OnStageSwitch);
}

// Only asks: isReaded stays as it is until OnMailReadRes handles the reply.
void MailMgr::ReadMailReq(const List<std::string>& mailIds) {
    if (mailIds.empty()) {
        return;
    }
    MSG::MailReadReq request;
    request.mailid = mailIds;
    NetMgr::Instance().SendMsg(MSG_MAIL_READ_REQ, request);
}

void MailMgr::OnMailSync(Ref<MSG::MailSync> sync) {
    for (const Ref<MSG::MailInfo>& mail : sync->mailInfos) {
        const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
        // A mail sent again gets a new record under its id, and its lifetime counts from this
        // sync. Stored mails that the sync does not name stay.
        mailInfoDict.Set(mail->mailid, MakeRef<MailMsgInfo>(mail, now));
    }
    // Must precede the event: the mail window compares this count with the one it last listed, and
    // AnyRedPoint with the one it last searched at. Raised later, both would answer from old
    // results.
    ++storeChanges;
    OnMailUpdateAction();
}

void MailMgr::OnMailGetThingRes(Ref<MSG::MailGetThingsRes> reply) {
    for (const std::string& mailId : reply->mailid) {
        if (const Ref<MailMsgInfo> mail = GetMailById(mailId)) {
            mail->mailInfo->isGetThing = true;
        }
    }
    ++storeChanges;
    // Fires once the flags are set and while the mails are still stored, since the mail window
    // looks each one up by id to show its rewards.
    OnMailGetThingAction(reply);
    OnMailUpdateAction();
}

void MailMgr::OnMailReadRes(Ref<MSG::MailReadRes> reply) {
    for (const std::string& mailId : reply->mailid) {
        if (const Ref<MailMsgInfo> mail = GetMailById(mailId)) {
            mail->mailInfo->isReaded = true;
        }
    }
    ++storeChanges;
    OnMailUpdateAction();
}

void MailMgr::OnMailDelete(Ref<MSG::MailDeleteRes> reply) {
    List<std::string> titles;
    for (const std::string& mailId : reply->mailid) {
        if (const Ref<MailMsgInfo> mail = GetMailById(mailId)) {
            // The title has to be taken before the removal below; an id that is not stored adds
            // none.
            titles.push_back(mail->mailInfo->title);
        }
        mailInfoDict.Remove(mailId);
    }
    ++storeChanges;
    OnMailDeleteAction(titles);
    OnMailUpdateAction();
}

bool MailMgr::AnyRedPoint() {
    // An empty redPointAt equals no count, so the first call does search. Later calls at an
    // unchanged count return the kept answer.
    if (redPointAt != storeChanges) {
        anyRedPoint = false;
        for (const auto& [id, mail] : mailInfoDict) {
            if (mail->IsRedPoint()) {
                anyRedPoint = true;
                break;
            }
        }
        redPointAt = storeChanges;
    }
    return anyRedPoint;
}

// Fires no event; the raised count is what tells a view at its next look that its rows are out of
// date.
void MailMgr::OnDisConnecAction() {
    mailInfoDict.clear();
    ++storeChanges;
}

void MailMgr::OnStageSwitch(eGameStage target, eGameStage /*current*/) {
    // A logout returns to the login stage without a lost connection; the next role must not see these mails.
    if (target == eGameStage::eGS_Login) {
        OnDisConnecAction();
    }
}

}  // namespace wm
