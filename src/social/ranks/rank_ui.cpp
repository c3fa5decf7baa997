/*
 * Runs the rank window, where a tab's index is the number of its `eRankType`. `ShowUIByTab` stores
 * the type and starts the script window, while `ShowNativeByTab` opens this one or moves it to
 * another tab. A clicked tab has to pass the lock check; `onTabClicked` then asks `RankMgr` for
 * the list and draws what its module holds already. When a list arrives, `OnRankListAction`
 * selects its tab, which draws the new rows. These steps share `type`, and closing sets it back to
 * fight power.
 */
#include "social/ranks/rank_ui.h"

#include "config/msg_cfg_tool.h"
#include "hotupdate/il_object_model.h"
#include "quests/functions/function_token_mgr.h"
#include "social/ranks/rank_bottom_container.h"
#include "social/ranks/rank_general_ui.h"
#include "social/ranks/rank_mgr.h"
#include "social/ranks/rank_top3_container.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/ui_tab_container.h"

namespace wm {
namespace {

struct LockedTab {
    eRankType type;
    eFunctionTokenType function;
    std::string_view hintKey;
};

// A type that is not listed here passes the tab check without a condition.
constexpr LockedTab kLockedTabs[] = {
    {eRankType::eRT_CrossServPvp, eFunctionTokenType::eFTT_CrossServPvp, "RankUI_0"},
    {eRankType::eRT_PvpLeague, eFunctionTokenType::eFTT_PvpLeague, "RankUI_1"},
    {eRankType::eRT_ArenaPvp, eFunctionTokenType::eFTT_ArenaLeague, "RankUI_2"},
};

constexpr float kGuildIconScale = 0.6F;

}  // namespace

WM_WINDOW(RankUI);

RankUI::RankUI() = default;
// Defined here, where the widget classes are complete; the header only declares them, and their
// `unique_ptr` members must be able to delete them.
RankUI::~RankUI() = default;

const OrderedMap<eRankType, RankUI::AtlasSprite>& RankUI::AtlasSpriteDict() {
    static const OrderedMap<eRankType, AtlasSprite> icons{{
        {eRankType::eRT_FightPower, {"UI6Atlas", "RankUI_FightPower"}},
        {eRankType::eRT_PetDex, {"UI6Atlas", "RankUI_PetDex"}},
        {eRankType::eRT_Consortia, {"Consortia2Atlas", "ConsortiaInfoUI_Bg8"}},
        {eRankType::eRT_CrossServPvp, {"UI3Atlas", ""}},
        {eRankType::eRT_PvpLeague, {"UI3Atlas", "Arena_Point"}},
        {eRankType::eRT_ArenaPvp, {"UI3Atlas", "Arena_Rank"}},
    }};
    return icons;
}

const OrderedMap<eRankType, float>& RankUI::AtlasScaleDict() {
    // Holds the guild list's scale alone, so a reader has to expect no entry for the other types.
    static const OrderedMap<eRankType, float> scales{{{eRankType::eRT_Consortia, kGuildIconScale}}};
    return scales;
}

void RankUI::ShowUIByTab(eRankType rankType) {
    if (!FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType::eFTT_RankList)) {
        return;
    }
    type = rankType;
    ILObjectModel::GetSingleInstance("RankNewUI").Invoke("Show", rankType);
}

void RankUI::ShowNativeByTab(eRankType rankType) {
    type = rankType;
    // An open window does not go through `OnPreOpen` again, so the tab is selected here; a closed
    // one takes it from `type` when it opens.
    if (IsVisible()) {
        tabContainer->SelectTab(static_cast<int>(type));
        return;
    }
    SetVisible(true);
}

void RankUI::OnInitUICtrl() {
    tabContainer = std::make_unique<UITabContainer>(
        BindNode("TabContainer"), [this](int index) { onTabClicked(index); }, kRankTypeCount, "TabGrid");
    tabContainer->SetClickCheckFunc([this](int index) { return tabClickCheckFunc(index); });
    backWidget = std::make_unique<MainUIBackWidget>(BindNode("BgContainer"), this);
    bottomContainer = std::make_unique<RankBottomContainer>(BindNode("BottomContainer"));
    top3Container = std::make_unique<RankTop3Container>(BindNode("Top3Container"));
    OnClick("Top3Container/RankGeneralButton", [this] { RankGeneralUI::Instance().Show(type); });
}

void RankUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    top3Container->OnPreOpen();
    tabContainer->SelectTab(static_cast<int>(type));
    RankMgr::Instance().OnRankListAction.Add(this, &RankUI::OnRankListAction);
    // The callback shows the window without setting a type, so after a close it opens on fight
    // power unless `type` has been set since.
    UIContextMgr::Instance().Push(this, [] { RankUI::Instance().SetVisible(true); });
}

void RankUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void RankUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    top3Container->OnPreClose();
    type = eRankType::eRT_FightPower;
    RankMgr::Instance().OnRankListAction.Remove(this, &RankUI::OnRankListAction);
}

void RankUI::onTabClicked(int index) {
    // Comes first, because `refresh` takes the list to draw from `type`.
    type = static_cast<eRankType>(index);
    RankMgr::Instance().RankMsgReq(type);
    refresh();
}

bool RankUI::tabClickCheckFunc(int index) {
    for (const LockedTab& tab : kLockedTabs) {
        // With index 5 and its function closed, the text of `RankUI_0` is shown and the tab
        // refused; index 1 matches no entry and passes.
        if (static_cast<int>(tab.type) == index &&
            !FunctionTokenMgr::Instance().IsOpenSysFunc(tab.function)) {
            HintsUI::Instance().ShowString(MsgCfgTool::GetMessage(tab.hintKey));
            return false;
        }
    }
    return true;
}

// Any list that arrives takes the window to its tab; the tab's own request is then refused by the gate
// that the reply has just closed.
void RankUI::OnRankListAction(eRankType rankType) {
    tabContainer->SelectTab(static_cast<int>(rankType));
}

void RankUI::refresh() {
    const Ref<IRankModule> module = RankMgr::Instance().GetRankModule(type);
    // A type without a module leaves the last drawn list on screen.
    if (!module) {
        return;
    }
    top3Container->Refresh(type, module);
    bottomContainer->Refresh(type, module);
}

}  // namespace wm
