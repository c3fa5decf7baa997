/*
 * Runs two small information windows of the league. The rule window asks the server for its text
 * and becomes visible only in the reply handler, which also lays out the paragraphs and stores the
 * rule number. The ticket window needs no request: it is placed where the caller asks and fills in
 * its text at each opening.
 */
#include "pvp/league/league_side_windows.h"

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_ui.h"

namespace wm {
namespace {

constexpr float kGradeWidgetTop = 505;
constexpr float kParagraphHeight = 70;

}  // namespace

WM_WINDOW(PvpLeagueRuleUI);
WM_WINDOW(PvpTicketInfoUI);

void PvpLeagueRuleUI::Init() {
    TBaseUI::Init();
    // The subscription lasts from Init to Release rather than while the window is visible, so a
    // reply also reaches a hidden window.
    PvpLeagueMgr::Instance().OnRuleDescAction.Add(this, &PvpLeagueRuleUI::OnRuleDescAction);
}

void PvpLeagueRuleUI::Release() {
    TBaseUI::Release();
    PvpLeagueMgr::Instance().OnRuleDescAction.RemoveAll(this);
}

void PvpLeagueRuleUI::ShowUI() {
    CheckLoadResource();
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_RULEDESC_REQ, MSG::MsgPvpLeagueRuleDescReq());
}

void PvpLeagueRuleUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    paragraphs.Bind(BindNode("ScrollView/RuleItem/RuleContainer"), kParagraphs);
    uiGradeWidget = BindNode("ScrollView/RuleItem/GradeWidget");
}

void PvpLeagueRuleUI::OnRuleDescAction(Ref<MSG::MsgPvpLeagueRuleDescRes> reply) {
    // A reply can arrive without ShowUI having run, so the resources are checked here too before
    // the bound controls are used.
    CheckLoadResource();
    const int shown = paragraphs.Show(reply->ruleDesc);
    // The grade widget's height depends on the paragraphs shown: four give 505 - 70 * 4 = 225,
    // none leaves it at 505.
    uiGradeWidget->SetLocalPosition(
        Vec3(0, kGradeWidgetTop - kParagraphHeight * static_cast<float>(shown), 0));
    LocalSave::SetInt(LocalSaveDef::PVPLEAGUE_RESC_RULE_TYPE, static_cast<int>(reply->ruleDescNumber));
    PvpLeagueUI::Instance().RefreshRedPoint();
    SetVisible(true);
}

void PvpTicketInfoUI::Show(Vec3 localPosition) {
    CheckLoadResource();
    containerTS->SetLocalPosition(localPosition);
    SetVisible(true);
}

void PvpTicketInfoUI::OnInitUICtrl() {
    containerTS = BindNode("Container");
    pvpDescLabel = Bind<Label>("Container/DescLabel");
    CloseOnClick("BlurButton");
}

void PvpTicketInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    pvpDescLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("PvpTicket_Desc", ConstValueTool::GetUInValue("PvpLeagueFightNumber")));
}

}  // namespace wm
