#pragma once

#include <string>
#include <string_view>

#include "config/msg_cfg_tool.h"
#include "config/status_config.h"
#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class TalkLabelWidget;
class YesNoButtonWidget;

/// Lines typed out at the bottom or the top of the screen, which the player taps through.
class SystemTipsUI : public TBaseUI<SystemTipsUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// `onFinished` runs a frame after the window was asked to hide.
    void ShowTips(const List<std::string>& lines, Action<> onFinished = nullptr, bool isTop = false);
    void ShowInfo(std::string line) { ShowTips({std::move(line)}); }

    template <class... Args>
    void ShowByFormatMsgId(std::string_view key, const Args&... args) {
        ShowInfo(MsgCfgTool::GetMsgCfgFormat(key, args...));
    }

    /// Where the last tips were.
    void ShowTipsWithYesNo(const List<std::string>& lines, Action<> onYes);

    void onStatusExpiredAction(eStatusType status);

protected:
    void OnInitUICtrl() override;

private:
    void Talk(const List<std::string>& lines, Action<> onFinished);

    Ref<TalkLabelWidget> talkWidget;
    Ref<YesNoButtonWidget> yesNoBtnWidget;
};

}  // namespace wm
