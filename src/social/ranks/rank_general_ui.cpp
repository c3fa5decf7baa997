/*
 * Opens a window on one rank type and draws that type's list. Opening asks RankMgr for the list; a
 * request that goes out is answered later through OnRankListAction, and otherwise the rows the
 * module already holds are drawn at once.
 */
#include "social/ranks/rank_general_ui.h"

#include "social/ranks/rank_bottom_container.h"
#include "social/ranks/rank_container.h"
#include "social/ranks/rank_mgr.h"

namespace wm {

WM_WINDOW(RankGeneralUI);

RankGeneralUI::RankGeneralUI() = default;
RankGeneralUI::~RankGeneralUI() = default;

void RankGeneralUI::Show(eRankType rankType) {
    CheckLoadResource();
    // Stored before the window becomes visible, because OnPreOpen requests and draws by this type.
    type = rankType;
    SetVisible(true);
}

void RankGeneralUI::Init() {
    TBaseUI::Init();
    RankMgr::Instance().OnRankListAction.Add(this, &RankGeneralUI::OnRankListAction);
}

void RankGeneralUI::Release() {
    // Pairs with the Add in Init, so that the event holds no handler of a released window.
    RankMgr::Instance().OnRankListAction.Remove(this, &RankGeneralUI::OnRankListAction);
    TBaseUI::Release();
}

void RankGeneralUI::OnInitUICtrl() {
    rankContainer = std::make_unique<RankContainer>(BindNode("RankContainer"));
    consortiaRankContainer = std::make_unique<RankConsortiaContainer>(BindNode("ConsortiaRankContainer"));
    CloseOnClick("BgContainer/CloseButton");
}

void RankGeneralUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    if (!RankMgr::Instance().RankMsgReq(type)) {
        refresh(type);
    }
}

void RankGeneralUI::OnPreClose() {
    TBaseUI::OnPreClose();
    type = eRankType::eRT_FightPower;
}

// Every list that arrives is drawn, open or hidden; the type the window was opened for stays its type.
void RankGeneralUI::OnRankListAction(eRankType rankType) {
    refresh(rankType);
}

void RankGeneralUI::refresh(eRankType rankType) {
    const Ref<IRankModule> module = RankMgr::Instance().GetRankModule(rankType);
    // A type without a module leaves both panels as they were.
    if (!module) {
        return;
    }
    rankContainer->Refresh(module);
    rankContainer->SetVisable(true);
    consortiaRankContainer->SetVisable(false);
}

}  // namespace wm
