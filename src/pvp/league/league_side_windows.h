#pragma once

#include "pvp/rule_paragraphs.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPvpLeagueRuleDescRes;
}

namespace wm {

class Label;

/// The league's rules as the server words them, in up to ten paragraphs. Each rule reply opens it.
class PvpLeagueRuleUI : public TBaseUI<PvpLeagueRuleUI> {
public:
    static constexpr int kParagraphs = 10;

    void Init() override;
    void Release() override;

    /// Opens with the reply.
    void ShowUI();

protected:
    void OnInitUICtrl() override;

private:
    void OnRuleDescAction(Ref<MSG::MsgPvpLeagueRuleDescRes> reply);

    RuleParagraphs paragraphs;
    Handle<Node> uiGradeWidget;
};

/// Explains the league's daily fights beside the currency bar.
class PvpTicketInfoUI : public TBaseUI<PvpTicketInfoUI> {
public:
    void Show(Vec3 localPosition);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    Handle<Node> containerTS;
    Handle<Label> pvpDescLabel;
};

}  // namespace wm
