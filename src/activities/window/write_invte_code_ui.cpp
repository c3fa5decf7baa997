/*
 * Takes an invite code and sends it to the invite manager. Each opening empties the input and
 * fills the reward icons again from the configuration. Submitting checks the code locally and
 * answers a refused one with a hint, leaving the window open for another try.
 */
#include "activities/window/write_invte_code_ui.h"

#include <algorithm>

#include "activities/welfare/invite_reward_config.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/input_field.h"
#include "items/rewards/reward_item_widget.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr int kRewardIcons = 3;

}  // namespace

WM_WINDOW(WriteInvteCodeUI);

int WriteInvteCodeUI::CodeLength(std::string_view code) {
    int units = 0;
    for (const char byte : code) {
        const auto lead = static_cast<unsigned char>(byte);
        // UTF-8 continuation bytes have the form 10xxxxxx and add nothing; only the lead byte of a
        // character counts.
        const bool continuation = (lead & 0xC0) == 0x80;
        // Four-byte characters take a surrogate pair in UTF-16. A plain letter, a two-byte
        // accented letter and a four-byte emoji give 1 + 1 + 2 = 4.
        const bool beyondBasicPlane = lead >= 0xF0;
        units += continuation ? 0 : (beyondBasicPlane ? 2 : 1);
    }
    return units;
}

void WriteInvteCodeUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    inviteCodeInput = Bind<InputField>("MiddleContainer/InviteCodeInput");
    rwdItemWigetList.clear();
    for (int index = 1; index <= kRewardIcons; ++index) {
        rwdItemWigetList.push_back(MakeRef<RewardItemWidget>(
            BindNode(Format("MiddleContainer/RwdContainer/RwdItemWidget{0}", index))));
    }
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "GetRwdButton", {this, &WriteInvteCodeUI::OnSubmit}, MSG_UNKNOWN);
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void WriteInvteCodeUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    refresh();
}

void WriteInvteCodeUI::refresh() {
    inviteCodeInput->SetValue("");
    for (const Ref<RewardItemWidget>& icon : rwdItemWigetList) {
        icon->Clear();
        icon->SetVisible(false);
    }
    const RewardList rewards = EnterInviteRewardConfigMgr::Instance().GetRewardItemList();
    // Limited by both sides: two rewards leave the third icon hidden, and a fourth reward would
    // not be shown.
    const int shown = std::min(rewards.Count(), rwdItemWigetList.Count());
    for (int index = 0; index < shown; ++index) {
        rwdItemWigetList[index]->ShowRewardItem(rewards[index]);
    }
}

void WriteInvteCodeUI::OnSubmit() {
    const std::string code = inviteCodeInput->Value();
    // Tested first, so a player who already has an inviter is told so whatever was typed.
    if (InviteRewardMgr::Instance().BeInvitedUserId() != 0) {
        HintsUI::Instance().ShowByMsgId("WriteInvteCodeUI_HaveInvited");
    } else if (code.empty()) {
        HintsUI::Instance().ShowByMsgId("WriteInvteCodeUI_Empty");
    } else if (CodeLength(code) == kCodeLength) {
        InviteRewardMgr::Instance().BeInvitedReq(code);
        // Closes without waiting for the reply to the request.
        SetVisible(false);
    } else {
        HintsUI::Instance().ShowByMsgId("WriteInvteCodeUI_FormatError");
    }
}

}  // namespace wm
