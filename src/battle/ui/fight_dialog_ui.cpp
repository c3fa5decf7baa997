/*
 * Players pick an emoji or a set phrase in a window here, and a speech bubble shows one for a
 * short while. Both kinds share one run of codes: 1 to 5 are emoji, and 6 to 14 are phrases 1 to
 * 9. The window adds the emoji count when it sends a phrase and the bubble subtracts it again, so
 * the two must change together.
 */
#include "battle/ui/fight_dialog_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/battle/fight_command.pb.h"

namespace wm {

namespace {

constexpr std::uint32_t kBubbleSeconds = 2;
constexpr float kBubbleMargin = 40;

std::string Phrase(int number) {
    return MsgCfgTool::GetMessage(Format("FightDialogUI_Content_{0}", number));
}

}  // namespace

WM_WINDOW(FightDialogUI);

void FightDialogUI::OnInitUICtrl() {
    CloseOnClick("Container/BgContainer/BlurButton");
    for (int emoji = 1; emoji <= getTotalEmojiIndex(); ++emoji) {
        OnClick(Format("Container/EmoticonContainer/EmoticonBtn{0}", emoji),
                [this, emoji] { sendMsg(emoji); });
    }
    for (int phrase = 1; phrase <= getTotalTextIndex(); ++phrase) {
        const std::string path = Format("Container/DialogContainer/DialogBtn{0}", phrase);
        Bind<Label>(path + "/Label")->SetText(Phrase(phrase));
        OnClick(path, [this, phrase] { sendMsg(getTotalEmojiIndex() + phrase); });
    }
}

void FightDialogUI::sendMsg(int index) {
    SetVisible(false);
    MSG::MsgFightSendEmojiReq request;
    request.emoji = index;
    NetMgr::Instance().SendMsg(MSG_FIGHT_SEND_EMOJI_REQ, request);
}

FightDialogContainer::FightDialogContainer(Handle<Node> node) : UIView(std::move(node)) {
    emoticonSprite = Bind<Sprite>("EmoticonSprite");
    dialogLabel = Bind<Label>("DialogWidgetContainer/DialogLabel");
    dialogBgSprite = Bind<Sprite>("DialogWidgetContainer/BgSprite");
}

// Showing again while a bubble is up replaces it and restarts its time. Code 8 is above 5, so it
// becomes phrase 8 - 5 = 3.
void FightDialogContainer::Show(int dialogIndex) {
    endTiem = ServerTimeMgr::Instance().GetServerTimestamp() + kBubbleSeconds;
    parentGO->SetActive(true);
    const bool isPhrase = dialogIndex > FightDialogUI::getTotalEmojiIndex();
    emoticonSprite->GetNode()->SetActive(!isPhrase);
    dialogLabel->GetNode()->SetActive(isPhrase);
    if (isPhrase) {
        dialogLabel->SetText(Phrase(dialogIndex - FightDialogUI::getTotalEmojiIndex()));
        // The width must be set after the text, since it is measured from the new phrase.
        dialogBgSprite->SetWidth(dialogLabel->Size().x + kBubbleMargin);
    } else {
        emoticonSprite->SetSpriteName(Format("FightDialogUI_{0}", dialogIndex));
    }
}

void FightDialogContainer::OnPreOpen() {
    // Hiding relies on this registration, as `OnTimeEvent` is what takes the bubble down.
    TimeMgr::Instance().RegisterTimeModule(this);
}

void FightDialogContainer::OnPreClose() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void FightDialogContainer::OnTimeEvent(eTimeEventType eTET) {
    // The test is strict: a bubble shown at 100 ends at 102, survives a tick at 102 and goes at
    // 103.
    if (eTET == eTimeEventType::eTET_Second && endTiem < ServerTimeMgr::Instance().GetServerTimestamp()) {
        parentGO->SetActive(false);
    }
}

}  // namespace wm
