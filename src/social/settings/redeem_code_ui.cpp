/*
 * Sends a gift code through a web request and shows what the game server's reply brings. `Submit`
 * checks the length, sends the code and closes the window; the reply comes separately, through the
 * event of `RedeemCodeMgr`. A refusal becomes a hint, and any other reply is turned into a reward
 * list, with a rune if there is one, for the reward window.
 */
#include "social/settings/redeem_code_ui.h"

#include "core/co_delegator.h"
#include "engine/gui/controls/input_field.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "login/web/web_requests.h"
#include "protocol/activity/redeem.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "social/settings/redeem_code_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr int kNoSuchCode = -1;
constexpr int kAlreadyUsed = 1;
constexpr int kExpired = 2;

/// The reward window opens a moment after the reply, once the server's syncs have come in.
constexpr float kRewardDelaySeconds = 0.3F;

const char* RefusalKey(int errorCode) {
    switch (errorCode) {
        case kNoSuchCode:
            return "RedeemCodeUI_NoCode";
        case kAlreadyUsed:
            return "RedeemCodeUI_HaveGet";
        case kExpired:
            return "RedeemCodeUI_OverTime";
        default:
            // Any other code, success among them, brings the rewards.
            return nullptr;
    }
}

void AddAmount(RewardList& rewards, eRewardItemType kind, std::uint32_t amount) {
    // An amount of zero gets no entry: 500 gold, 0 diamonds and 20 power make two entries, gold
    // first.
    if (amount != 0) {
        rewards.push_back(MakeRef<RewardItem>(kind, 0, amount));
    }
}

RewardList RewardsOf(const MSG::MsgRedeemCodeRes& reply) {
    RewardList rewards;
    AddAmount(rewards, eRewardItemType::eRTT_Gold, reply.gold);
    AddAmount(rewards, eRewardItemType::eRTT_Diamond, reply.diamond);
    AddAmount(rewards, eRewardItemType::eRTT_Power, reply.power);
    for (const Ref<MSG::MsgRedeemItemInfo>& item : reply.itemInfos) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item->itemId, item->itemNumber));
    }
    if (reply.petInfo) {
        const eRewardItemType kind =
            reply.petInfo->isEgg ? eRewardItemType::eRTT_Egg : eRewardItemType::eRTT_Pet;
        // Built directly, since the entry needs the pet's id and has an amount of 0, which
        // `AddAmount` would drop.
        rewards.push_back(MakeRef<RewardItem>(kind, reply.petInfo->petId, 0));
    }
    return rewards;
}

Ref<MSG::MsgRuneDataInfo> RuneOf(const MSG::MsgRedeemRuneInfo& given) {
    auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    // The id and the level are fixed values here, not read from the reply; the other fields are
    // copied from it.
    rune->runeId = "0";
    rune->runeType = given.type;
    rune->rarity = given.rarity;
    rune->star = given.star;
    rune->pos = given.pos;
    rune->lv = 1;
    return rune;
}

}  // namespace

WM_WINDOW(RedeemCodeUI);

void RedeemCodeUI::Init() {
    BaseUI::Init();
    // Added for the window's whole life and not at each open, because `Submit` closes the window
    // without waiting for the reply.
    RedeemCodeMgr::Instance().OnRedeemCodeResAction.Add(this, &RedeemCodeUI::OnRedeemCodeResAction);
}

void RedeemCodeUI::Release() {
    BaseUI::Release();
    RedeemCodeMgr::Instance().OnRedeemCodeResAction.RemoveAll(this);
}

void RedeemCodeUI::OnInitUICtrl() {
    uiInput = Bind<InputField>("CodeInput");
    OnClick("YesButton", [this] { Submit(); });
    CloseOnClick("NoButton");
    CloseOnClick("BlurButton");
}

void RedeemCodeUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Wipes the code that was typed at the last open.
    uiInput->SetValue("");
}

void RedeemCodeUI::Submit() {
    // The limit below counts bytes, not characters: 99 bytes pass and 100 are refused. An empty or
    // too long code leaves the window open with its text, to be corrected.
    const std::string code = uiInput->Value();
    if (code.empty()) {
        HintsUI::Instance().ShowByMsgId("RedeemCodeUI_Empty");
    } else if (code.size() >= kCodeBytesLimit) {
        HintsUI::Instance().ShowByMsgId("RedeemCodeUI_TooLong");
    } else {
        // The back end's own message box tells of a refusal; the game server's reply of the rest.
        WebReqGiftCode::Req(code, nullptr);
        SetVisible(false);
    }
}

void RedeemCodeUI::OnRedeemCodeResAction(Ref<MSG::MsgRedeemCodeRes> reply) {
    if (const char* refusal = RefusalKey(reply->errorCode)) {
        HintsUI::Instance().ShowByMsgId(refusal);
        return;
    }
    RewardList rewards = RewardsOf(*reply);
    Ref<MSG::MsgRuneDataInfo> rune = reply->runeInfo ? RuneOf(*reply->runeInfo) : nullptr;
    // The action runs after this method has returned, so it owns the list and the rune, and holds
    // neither the reply nor `this`.
    CoDelegator::DelaySecondsAction(kRewardDelaySeconds,
                                    [rewards = std::move(rewards), rune = std::move(rune)] {
                                        if (rune) {
                                            RewardUI::Instance().ShowRewardUI(rewards, rune, false);
                                        } else {
                                            RewardUI::Instance().ShowRewardUI(rewards, false);
                                        }
                                    });
}

}  // namespace wm
