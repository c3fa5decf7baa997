/*
 * Lets the player type or roll a new name, sends it to the server and reports the answer as a
 * hint. The window closes on sending, so the reply usually finds it hidden; OnChangeNameRes is
 * therefore registered from Init to Release and does not depend on the window being open.
 */
#include "login/role/change_name_ui.h"

#include "engine/gui/controls/input_field.h"
#include "items/item_mgr.h"
#include "login/role/select_role_tool.h"
#include "net/net_mgr.h"
#include "protocol/system/player.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// The reply codes that OnChangeNameRes tells apart.
constexpr int kFailed = -1;
constexpr int kRenamed = 0;
constexpr int kNameTaken = 1;
constexpr std::uint32_t kRenameCard = 200005;

}  // namespace

WM_WINDOW(ChangeNameUI);

void ChangeNameUI::Init() {
    BaseUI::Init();
    PlayerMgr::Instance().OnChangeNameResAction.Add(this, &ChangeNameUI::OnChangeNameRes);
}

void ChangeNameUI::Release() {
    BaseUI::Release();
    PlayerMgr::Instance().OnChangeNameResAction.RemoveAll(this);
}

void ChangeNameUI::OnInitUICtrl() {
    nameInput = Bind<InputField>("NameInput");
    // A rolled name only fills the field, and passes the same check as a typed one when it is
    // sent.
    OnClick("NameInput/DiceButton", [this] { nameInput->SetValue(SelectRoleTool::GetRandomName()); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "YesButton", [this] { Rename(); }, MSG_PLAYER_CHANGE_NAME_RES);
    CloseOnClick("NoButton");
    CloseOnClick("BlurButton");
}

void ChangeNameUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Clears what was left from the last time the window was open.
    nameInput->SetValue("");
}

// The card is looked for before the name is checked, so without one the player hears only about
// the card. In both failing cases nothing is sent and the window stays open with its text.
void ChangeNameUI::Rename() {
    if (!ItemMgr::Instance().IsContain(kRenameCard)) {
        HintsUI::Instance().ShowByMsgId("ChangeNameUI_NoCard");
    } else if (SelectRoleTool::CheckName(nameInput->Value(), "LoginUI_NameEmpty", "LoginUI_NameToLong")) {
        MSG::MsgPlayerChangeNameReq request;
        request.rolename = nameInput->Value();
        NetMgr::Instance().SendMsg(MSG_PLAYER_CHANGE_NAME_REQ, request);
        SetVisible(false);
    }
}

// A code other than these three shows nothing.
void ChangeNameUI::OnChangeNameRes(Ref<MSG::MsgPlayerChangeNameRes> reply) {
    if (reply->errorCode == kFailed) {
        HintsUI::Instance().ShowByMsgId("UnknowException");
    } else if (reply->errorCode == kNameTaken) {
        HintsUI::Instance().ShowByMsgId("LoginUI_NameExist");
    } else if (reply->errorCode == kRenamed) {
        HintsUI::Instance().ShowByMsgId("ChangeNameUI_Success");
    }
}

}  // namespace wm
