/*
 * Lists the owned clothes by kind, marks the worn ones and sends wear and take-off requests to the
 * server. A click never moves a worn mark by itself: the request goes out, StylishWearMgr raises
 * its events later, and the rows are drawn again from what the manager then holds. The handlers
 * for those events live only while the window is open.
 */
#include "social/fashion/stylish_wear_ui.h"

#include "net/net_mgr.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_ui_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// The slot's value is compared with the piece's Param, not with its ID, while the wear request
// carries the ID.
bool IsWorn(const StylishConfig& piece) {
    return StylishWearMgr::Instance().GetWearStylish(piece.StylishType) == piece.Param;
}

Ref<StylishConfig> FindPiece(std::uint32_t stylishId) {
    return StylishConfigMgr::Instance().GetConfig(stylishId, false);
}

}  // namespace

void StylishWearItemWidget::Init(Handle<Node> node) {
    StylishPieceCell::Init(std::move(node));
    wearSprite = BindNode("WearSprite");
    // The row id is asked for when the click comes, not captured when the widget is bound.
    OnClick({}, [this] { StylishWearUI::Instance().SelectStylishItem(GetRowId()); });
}

void StylishWearItemWidget::Refresh(std::uint32_t stylishId) {
    const Ref<StylishConfig> piece = FindPiece(stylishId);
    if (!piece) {
        return;
    }
    ShowPiece(stylishId, *piece);
    wearSprite->SetActive(IsWorn(*piece));
}

WM_WINDOW(StylishWearUI);

void StylishWearUI::OnInitUICtrl() {
    StylishClosetUI::OnInitUICtrl();
    OnClick("WearButton", [this] { OnWear(); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "TakeoffHatButton", {this, &StylishWearUI::OnTakeoffHat}, MSG_WEARSTYLISH_TAKEOFF_HAT_RES);
}

// The worn marks follow every sync of what is worn as well as each change reply: a take-off is answered by
// a sync alone, and marks redrawn on change replies only would show a removed hat as still worn.
void StylishWearUI::OnPreOpen() {
    StylishClosetUI::OnPreOpen();
    StylishWearMgr& wear = StylishWearMgr::Instance();
    wear.OnWearChangeAction.Add(this, [this] { SelectStylishWidgetType(GetCurStylishWidgetType(), false); });
    wear.OnInfoUpdateAction.Add(this, [this] {
        SelectStylishWidgetType(GetCurStylishWidgetType(), false);
        RedrawPreview();
    });
    ArrangeTabs(eStylishTypeWidgetType::eSTWT_Body);
}

void StylishWearUI::OnPreClose() {
    StylishClosetUI::OnPreClose();
    // The handlers are lambdas, which cannot be named again to remove them singly, so everything
    // added under this owner goes at once.
    StylishWearMgr::Instance().OnWearChangeAction.RemoveAll(this);
    StylishWearMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

// Only IDs are handed on; Refresh and PieceOf look the piece up again through FindPiece.
List<std::uint32_t> StylishWearUI::ListRows(eStylishTypeWidgetType type) const {
    List<std::uint32_t> ids;
    for (const Ref<StylishConfig>& piece : StylishUITool::GetStylishBagCfgList(type)) {
        ids.push_back(piece->ID);
    }
    return ids;
}

Ref<StylishConfig> StylishWearUI::PieceOf(std::uint32_t stylishId) const {
    return FindPiece(stylishId);
}

void StylishWearUI::OnWear() {
    const std::uint32_t stylishId = GetSelectedCfgId();
    if (stylishId == 0) {
        HintsUI::Instance().ShowByMsgId("StylishWearUI_SelectWearItem");
        return;
    }
    const Ref<StylishConfig> piece = FindPiece(stylishId);
    // A piece missing from the tables or already worn ends here, with neither request nor hint.
    if (!piece || IsWorn(*piece)) {
        return;
    }
    MSG::MsgWearStylishChangeReq request;
    request.stylishCfgId = stylishId;
    NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_REQ, request);
}

void StylishWearUI::OnTakeoffHat() {
    // 0 means a bare head, so there is nothing to ask the server for.
    if (StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat) != 0) {
        NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, MSG::MsgWearStylishTakeoffHatReq());
    }
}

}  // namespace wm
