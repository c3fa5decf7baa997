/*
 * Shows the hair styles one NPC offers to the player's role type, previews the chosen one on the
 * model and asks the server to change to it. ShowUI stores the NPC id before the window shows,
 * because opening fills the grid by that id. The first selection, made for the worn hair, and a
 * click on a cell both go through Selected, which brings price, preview, marks and buy button into
 * line. Buying asks for confirmation, checks the currency, sends the request and closes the window
 * without waiting for an answer.
 */
#include "world/npc/store/npc_hair_store_ui.h"

#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/trade/store_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_config_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/npc/store/npc_store_config.h"
#include "world/npc/store/npc_store_preview.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kShownCells = 12;
// Added to a row id to form the cell's name: row 12 becomes 9000012. Up to id 999998 such names
// have seven digits and compare below the filler name, both as text and as numbers.
constexpr std::uint32_t kStyleSortBase = 9'000'000;
constexpr char kFillerName[] = "9999999";
constexpr Vec3 kListStart{-306, -155, 0};
constexpr Vec2 kListClip{0, 152};

ePlayerRoleType Role() {
    return PlayerMgr::Instance().GetRoleType();
}

std::uint32_t WornHair() {
    return StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hair);
}

}  // namespace

void NpcHairStoreItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    selectedSprite = BindNode("SelectedSprite");
    noneSprite = BindNode("NoneSprite");
    hairSprite = Bind<Sprite>("InfoContainer/HairSprite");
    nameLabel = Bind<Label>("InfoContainer/NameContainer/NameLabel");
    curHairTransform = BindNode("CurHairContainer");
    infoTransform = BindNode("InfoContainer");
    OnClick({}, [this] {
        // A filler holds no row, so a click on it does nothing.
        if (stylishHairCfg) {
            NpcHairStoreUI::Instance().Selected(stylishHairCfg->ID);
        }
    });
}

void NpcHairStoreItemWidget::Clear() {
    // The selection mark is left alone on purpose of order: Selected marks the cells and then
    // calls refresh, which comes through here, so hiding selectedSprite would wipe the mark just
    // set.
    stylishHairCfg = nullptr;
    noneSprite->SetActive(false);
    curHairTransform->SetActive(false);
    infoTransform->SetActive(false);
}

void NpcHairStoreItemWidget::Refresh(Ref<NpcHairStoreConfig> row) {
    Clear();
    if (!row) {
        noneSprite->SetActive(true);
        SetName(kFillerName);
        return;
    }
    stylishHairCfg = row;
    infoTransform->SetActive(true);
    CommonUITool::SetStylishSprite(hairSprite, Role(), eStylishType::eST_Hair, row->Param);
    nameLabel->SetText(row->Name);
    curHairTransform->SetActive(row->Param == WornHair());
    SetName(std::to_string(row->ID + kStyleSortBase));
}

std::uint32_t NpcHairStoreItemWidget::GetCurStylishCfgId() const {
    // A filler answers 0, so it stays unmarked when a style is selected.
    return stylishHairCfg ? stylishHairCfg->ID : 0;
}

void NpcHairStoreItemWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

WM_WINDOW(NpcHairStoreUI);

void NpcHairStoreUI::ShowUI(std::uint32_t npcCfgId) {
    npcId = npcCfgId;
    CheckLoadResource();
    SetVisible(true);
}

void NpcHairStoreUI::Selected(std::uint32_t cfgId) {
    // A worn hair that this NPC does not offer is 0, which selects nothing.
    const Ref<NpcHairStoreConfig> row = NpcHairStoreConfigMgr::Instance().GetNpcHairStoreCfg(cfgId);
    // Nothing has been changed yet at this point, so the earlier selection, price and preview stay
    // as they are.
    if (!row) {
        return;
    }
    hairCfgId = cfgId;
    costDiamondLabel->SetText(std::to_string(row->CostNumber));
    CommonUITool::SetCurrencyType(currencySprite, row->CostCurrencyType);
    Ref<MSG::MsgPlayerAvatarInfo> outfit = StylishWearMgr::Instance().GetAvatarInfoCopy();
    outfit->hair = row->Param;
    // Without a hat, so that the hair shows.
    outfit->hat = 0;
    modelPreviewWidget->Show(outfit);
    for (const Ref<NpcHairStoreItemWidget>& cell : storeItemGridDict->GetValues()) {
        cell->SetSelected(cell->GetCurStylishCfgId() == hairCfgId);
    }
    // The hair already worn cannot be bought again, so its selection hides the button.
    buyButton->SetActive(GetWornHairCfgId() != hairCfgId);
    // Refills the cells without moving the list. With true, refresh would schedule another
    // Selected for the worn hair, which would replace the player's choice and start the round
    // again.
    refresh(false);
}

void NpcHairStoreUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    storeItemGridDict =
        MakeRef<HairGrid>(Bind<Grid>("StylishContainer/StylishItemScrollView/Grid"),
                          BindNode("StylishContainer/StylishItemScrollView/StylishItemWidget"));
    costDiamondLabel = Bind<Label>("BuyButton/CostNumberLabel");
    currencySprite = Bind<Sprite>("BuyButton/CurrencyIconSprite");
    buyButton = BindNode("BuyButton");
    OnClick("BuyButton", [this] { OnBuy(); });
    modelPreviewWidget = MakeRef<NpcStorePreview>(BindNode("ShowAvatarContainer"));
}

void NpcHairStoreUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    modelPreviewWidget->OnPreOpen();
    refresh(true);
}

void NpcHairStoreUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void NpcHairStoreUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    modelPreviewWidget->OnPreClose();
    npcId = 0;
}

void NpcHairStoreUI::refresh(bool isReposition) {
    const List<Ref<NpcHairStoreConfig>> rows = StylishConfigTool::GetAllStylishHairConfig(npcId, Role());
    for (const Ref<NpcHairStoreConfig>& row : rows) {
        storeItemGridDict->GetOrAdd(row->ID)->Refresh(row);
    }
    // Fillers take keys of their own, as row ids start low; cells stay until the window goes.
    for (int filler = 0; filler < kShownCells - rows.Count(); ++filler) {
        // Keys run downwards from -1: with 9 styles the three fillers take -1, -2 and -3, and with
        // 12 or more styles the loop does not run.
        storeItemGridDict->GetOrAdd(-filler - 1)->Refresh(nullptr);
    }
    if (!isReposition) {
        return;
    }
    storeItemGridDict->RePositionNow();
    storeItemGridDict->ScrollToPos(kListStart, kListClip);
    // Selected runs later, once this call is done, and comes back with refresh(false), which
    // returns at the check above, so the two do not call each other without end.
    CoDelegator::DelayFrameAction({this, [this] { Selected(GetWornHairCfgId()); }});
}

void NpcHairStoreUI::OnBuy() {
    const Ref<NpcHairStoreConfig> row = NpcHairStoreConfigMgr::Instance().GetNpcHairStoreCfg(hairCfgId);
    // The selection may name no row, and the worn hair needs no purchase; both end here before the
    // player is asked.
    if (!row || row->ID == GetWornHairCfgId()) {
        return;
    }
    // The answer holds the row itself, not hairCfgId, so what is bought is the style named in the
    // question even if the selection changes meanwhile.
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo,
        MsgCfgTool::GetMsgCfgFormat("StylishHairStoreUI_ChangeHairConfirm", row->Name),
        {this, [this, row] { ChangeHair(row); }});
}

void NpcHairStoreUI::ChangeHair(Ref<NpcHairStoreConfig> row) {
    // Checked after the player agrees, so it counts the currency held at that moment.
    if (!StoreTool::CheckCurrencyEnough(row->CostCurrencyType, row->CostNumber)) {
        return;
    }
    MSG::MsgWearStylishChangeHairReq request;
    request.cfgId = row->ID;
    request.npcId = npcId;
    NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGEHAIR_REQ, request);
    // Hidden only after the request is filled, because closing sets npcId back to 0.
    SetVisible(false);
}

std::uint32_t NpcHairStoreUI::GetWornHairCfgId() const {
    // The outfit records a hair part while the selection goes by row id, so the part is turned
    // into this NPC's row before the two are compared.
    return StylishConfigTool::GetStylishHairConfigIdByParam(npcId, Role(), WornHair());
}

}  // namespace wm
