#pragma once

#include "config/msg_cfg_tool.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Typewriter;

/// The battle's message line. Lines queue up, and each stays for its time or until it is tapped away.
class FightInfoUI : public TBaseUI<FightInfoUI> {
public:
    static constexpr float kLineSeconds = 3.5F;

    /// In a fast automatic battle the line is skipped, and `onFinished` runs at once.
    void AddText(std::string content, Action<> onFinished = nullptr, float time = kLineSeconds);
    void AddText(List<std::string> lines, Action<> onFinished = nullptr, float time = kLineSeconds);

    template <class... Args>
    void AddTextByMsgCfg(std::string_view msgId, const Args&... args) {
        AddText(MsgCfgTool::GetMsgCfgFormat(msgId, args...));
    }

    void SetIsCanClicked(bool value) { isCanClick = value; }
    void Run() override;

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    struct ShowTextInfoWrapper {
        List<std::string> showTextList;
        float lastTime = 0;
        Action<> finishedAction;
        int nIndex = 0;
        double startTime = 0;
    };

    void Advance();
    void DropFirstGroup();

    Handle<Node> containerGO;
    Handle<Label> contentLabel;
    Handle<Typewriter> typeWriterEffect;
    List<ShowTextInfoWrapper> showTextWrapperList;
    bool isCanClick = true;
};

}  // namespace wm
