#pragma once

#include <cstdint>
#include <string>

#include "ui/boxes/box_widget.h"
#include "world/game_stage.h"

namespace wm {

/// The game's main message box. There is no queue: a new request replaces the one on show.
///
///     MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, question, {this, &BagUI::Sell});
class MessageBoxUI : public TBoxUI<MessageBoxUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// Every type but `eMBT_Ok` shows yes and no. Unless `immediatelyOpen`, the box waits its turn among the
    /// main scene's pop-ups.
    void ShowMsgBoxUI(eMessageBoxType eMBT, std::string title, std::string content, std::string ok,
                      std::string no, Action<> okAction, Action<> noAction, bool immediatelyOpen = true);

    /// With the standard title and captions.
    void ShowMsgBoxUI(eMessageBoxType eMBT, std::string content, Action<> okAction = nullptr,
                      Action<> noAction = nullptr, bool immediatelyOpen = true);

    /// The account is blocked until that server time. Confirming quits.
    void OnBlockTimeAction(std::uint32_t timeStamp, const std::string& blockDesc);
    void OnUseSpeedToolAction();

protected:
    void OnInitUICtrl() override;

private:
    void OnEnterMainGameAction();
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnNetworkErrorAction(const std::string& text);
    void ShowAndQuit(std::string content);
    void Dismiss();
};

}  // namespace wm
