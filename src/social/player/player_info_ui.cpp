/*
 * Binds the card's buttons and note field at init, then fills the card on each opening and empties
 * it on each closing. While the card is open, a change of player info redraws the container but
 * not the note field. An edited note is checked when the field loses focus and then sent as a
 * request, without being stored here.
 */
#include "social/player/player_info_ui.h"

#include "config/forbidden_text_config.h"
#include "engine/base/format.h"
#include "engine/gui/controls/input_field.h"
#include "login/role/change_name_ui.h"
#include "net/net_mgr.h"
#include "protocol/system/setting.pb.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "social/head/select_head_image_ui.h"
#include "social/player/player_title_info_ui.h"
#include "social/settings/redeem_code_ui.h"
#include "social/settings/setting_mgr.h"
#include "social/settings/setting_ui.h"
#include "ui/boxes/hints_ui.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::string_view kTop = "RightContainer/TopContainer/";

// A card that is closing, as after a switch of user, opens nothing more.
template <class Window>
Action<> OpenFrom(const PlayerInfoUI& card) {
    // The handler keeps a reference to the card and tests it at the click, so the card must
    // outlive its buttons.
    return [&card] {
        if (card.IsVisible()) {
            Window::Instance().SetVisible(true);
        }
    };
}

}  // namespace

WM_WINDOW(PlayerInfoUI);

void PlayerInfoUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    OnClick("RightContainer/SwitchUserButton", [this] { SwitchUser(); });
    OnClick("RightContainer/RedeemCodeButton", OpenFrom<RedeemCodeUI>(*this));
    OnClick(Format("{0}SettingButton", kTop), OpenFrom<SettingUI>(*this));
    OnClick(Format("{0}ChangeNameButton", kTop), OpenFrom<ChangeNameUI>(*this));
    OnClick(Format("{0}ChangeHeadButton", kTop), OpenFrom<SelectHeadImageUI>(*this));
    OnClick(Format("{0}PlayerTitleWidget/SwitchButton", kTop), OpenFrom<PlayerTitleInfoUI>(*this));
    personalNoteInput = Bind<InputField>("RightContainer/DownContainer/DescInput");
    personalNoteInput->onFocus.Add(this, [this](bool focused) {
        if (!focused) {
            OnNoteDeselected();
        }
    });
    playerInfoContainer = std::make_unique<PlayerInfoContainer>(parentGO);
}

void PlayerInfoUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    playerInfoContainer->OnPreOpen();
    playerInfoContainer->RefreshPlayer();
    // Read at opening and not in Refresh, so a player change does not wipe a note being typed.
    personalNoteInput->SetValue(SettingMgr::Instance().GetPersonalNote());
    // Held by the layout, which may go while the window is open.
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(parentGO.Get(), [this] { Refresh(); });
}

void PlayerInfoUI::OnPreClose() {
    BaseUI::OnPreClose();
    playerInfoContainer->OnPreClose();
    playerInfoContainer->Clear();
    // Takes the same key as the Add in OnPreOpen; a handler left behind would run beside the next
    // opening's.
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(parentGO.Get());
}

// The unchanged test comes first, so focusing and leaving the field sends nothing, even when the
// stored note is empty. The limit counts bytes: 64 ASCII characters pass, while 22 characters of
// three bytes in UTF-8 make 66 and are refused. Refused text stays in the field.
void PlayerInfoUI::OnNoteDeselected() {
    const std::string& note = personalNoteInput->Value();
    if (note == SettingMgr::Instance().GetPersonalNote()) {
        return;
    }
    if (note.empty()) {
        HintsUI::Instance().ShowByMsgId("PlayerInfo_PersonalNoteEmpty");
    } else if (note.size() > kMostNoteBytes) {
        HintsUI::Instance().ShowByMsgId("PlayerInfo_PersonalNoteToLong");
    } else if (ForbiddenTextTool::IsContainsForbiddenText(note, true)) {
        HintsUI::Instance().ShowByMsgId("ContainsForbiddenText");
    } else {
        MSG::MsgSettingChangePersonalNoteReq request;
        request.personalNote = note;
        NetMgr::Instance().SendMsg(MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, request);
    }
}

void PlayerInfoUI::SwitchUser() {
    SetVisible(false);
    QNSDKLogicMgr::Instance().Logout();
}

}  // namespace wm
