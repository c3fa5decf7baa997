/*
 * Shows the player's model and a title picture beside two folding lists of titles, whose rows hang
 * in one grid. A click on a row goes from the item to its family's container, which compares the
 * title with the player's current one, and then to the window, which shows the picture. Such a
 * pick is a preview: the next refresh puts the worn title back. The window also keeps a list of
 * the windows opened over it, to drop the 3D model and build it again.
 */
#include "social/player/player_title_info_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "social/broadcast/brocast_ui.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/models/ui3d_widgets.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_title_sprite.h"

namespace wm {
namespace {

using enum ePlayerTitleType;

// These bounds are title values, both ends included, and they also number the grid's nodes: title
// 3 is TitleValueWidget3 and title 101 is TitleValueWidget101. A change here needs matching nodes
// in the layout.
constexpr int kFirstPvpTitle = 1;
constexpr int kLastPvpTitle = 10;
constexpr int kFirstArenaTitle = 101;
constexpr int kLastArenaTitle = 107;
constexpr float kArrowTurn = 180;
constexpr Vec3 kArenaHeaderBelow(-550, -380, 0);
constexpr Vec3 kArenaHeaderAbove(-550, 170, 0);
constexpr Vec3 kTitlesBelowPvpHeader(0, 90, 0);
constexpr Vec3 kModelPosition(2.6F, -0.25F, 0);

constexpr const char* kEntry = "LeftContainer/TitlesContainer/ScrollView/Grid/TitleValueWidget{0}";

/// Hints and the broadcast banner do not cover the model.
bool LeavesTheModel(const Handle<BaseUI>& window, const BaseUI* self) {
    // This window counts too, so a report of its own opening does not clear its model.
    const BaseUI* shown = window.Get();
    return shown == self || shown == &HintsUI::Instance() || shown == &BrocastUI::Instance();
}

}  // namespace

WM_CONFIG_TABLE(PlayerTitleConfigMgr);
WM_WINDOW(PlayerTitleInfoUI);

void PlayerTitleConfig::LoadByLine() {
    std::uint32_t type = 0;
    ReadColumns("TitleType", type);
    // The column is read as a plain number first and then cast to the enum.
    TitleType = static_cast<ePlayerTitleType>(type);
    WM_READ_LANG_COLUMNS(TitleName);
}

// Over no node the item binds nothing, and Refresh and SetVisable then do nothing, so a title
// absent from the layout does no harm to its list.
PlayerTitleItem::PlayerTitleItem(Handle<Node> node, ePlayerTitleType title, Action<ePlayerTitleType> onClick)
    : UIView(std::move(node)), titleType(title), onClickTitleAction(std::move(onClick)) {
    if (!parentGO) {
        return;
    }
    haveTitleSprite = BindNode("HaveTitleSprite");
    unHaveTitleSprite = BindNode("UnHaveTitleSprite");
    OnClick("Button", [this] { onClickTitleAction(titleType); });
}

void PlayerTitleItem::Refresh(bool owned) {
    if (parentGO) {
        haveTitleSprite->SetActive(owned);
        unHaveTitleSprite->SetActive(!owned);
    }
}

void PlayerTitleItem::SetVisable(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

// The root is the whole window, because the header and the rows lie in different branches of it.
// Without a root nothing is bound, and SetShowTitleState must then not be called, as it uses the
// arrow directly. Current() must not be called from here: it is pure virtual until the derived
// part is built.
TitleInfoContainer::TitleInfoContainer(Handle<Node> root, std::string_view header, int first, int last,
                                       Action<> onHeader, Action<ePlayerTitleType> onPick)
    : UIView(std::move(root)), firstTitle(first), onSetPlayerTitleAction(std::move(onPick)) {
    if (!parentGO) {
        return;
    }
    titleButton = BindNode(header);
    arrowSprite = BindNode(Format("{0}/ArrowSprite", header));
    for (int title = first; title <= last; ++title) {
        // The rows report to this container and not straight to the window, so the ownership check
        // stands between a click and the pick.
        titleItemList.push_back(MakeRef<PlayerTitleItem>(
            parentGO->Find(Format(kEntry, title)), static_cast<ePlayerTitleType>(title),
            [this](ePlayerTitleType picked) { onClickPlayerTitle(picked); }));
    }
    OnClick(header, std::move(onHeader));
}

// The turn is added to the present angle: -180 to unfold, +180 to fold, which brings the arrow
// back to where it began. Call it only on a real change of state, since a repeated call turns the
// arrow again. Showing or hiding rows is left to the caller.
void TitleInfoContainer::SetShowTitleState(bool shown) {
    isShowNow = shown;
    const Vec3 turned = arrowSprite->LocalEulerAngles() + Vec3(0, 0, shown ? -kArrowTurn : kArrowTurn);
    arrowSprite->SetLocalEulerAngles(turned);
}

void TitleInfoContainer::SetUnVisableTitleGridItems() {
    for (const Ref<PlayerTitleItem>& item : titleItemList) {
        item->SetVisable(false);
    }
}

void TitleInfoContainer::Refresh(bool onlyOwned) {
    const auto current = static_cast<int>(Current());
    for (const Ref<PlayerTitleItem>& item : titleItemList) {
        // With the current PvP title at 4, titles 1 to 4 are owned and 5 to 10 are not; onlyOwned
        // then hides those last six.
        const bool owned = static_cast<int>(item->getPlayerTitleType()) <= current;
        item->SetVisable(owned || !onlyOwned);
        item->Refresh(owned);
    }
}

void TitleInfoContainer::onClickPlayerTitle(ePlayerTitleType title) {
    const auto value = static_cast<int>(title);
    // Current() is read again at the click, so a title gained since the last refresh can be
    // picked. With arena title 103 current, 102 is passed on and 104 gives the hint.
    if (value < firstTitle || value > static_cast<int>(Current())) {
        HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("ArenaTitleInfoContainer_0"));
        return;
    }
    onSetPlayerTitleAction(title);
}

PvpTitleInfoContainer::PvpTitleInfoContainer(Handle<Node> root, Action<> onHeader,
                                             Action<ePlayerTitleType> onPick)
    : TitleInfoContainer(std::move(root), "LeftContainer/PVPTitleButton", kFirstPvpTitle, kLastPvpTitle,
                         std::move(onHeader), std::move(onPick)) {}

ePlayerTitleType PvpTitleInfoContainer::Current() const {
    return PlayerMgr::Instance().GetRolePvpTitleType();
}

ArenaTitleInfoContainer::ArenaTitleInfoContainer(Handle<Node> root, Action<> onHeader,
                                                 Action<ePlayerTitleType> onPick)
    : TitleInfoContainer(std::move(root), "LeftContainer/ArenaTitleButton", kFirstArenaTitle, kLastArenaTitle,
                         std::move(onHeader), std::move(onPick)) {}

ePlayerTitleType ArenaTitleInfoContainer::Current() const {
    return PlayerMgr::Instance().GetRoleArenaTitleType();
}

PlayerTitleContainer::PlayerTitleContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A picture that is not found still takes its place in the list, so that the index stays
        // equal to the title's value; Refresh skips it.
        playerTitleList.push_back(parentGO->Find(Format("TitleLevelSprite{0}", slot)));
    }
    Refresh(ePTT_None);
}

void PlayerTitleContainer::Refresh(ePlayerTitleType title) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (const Handle<Node> picture = playerTitleList[slot]) {
            picture->SetActive(slot == static_cast<int>(title));
        }
    }
}

void PlayerTitleInfoUI::OnInitUICtrl() {
    haveTitleSprite = BindNode("LeftContainer/HaveButton/HaveSprite");
    unHaveTitleSprite = BindNode("LeftContainer/HaveButton/UnHaveSprite");
    titlesContainer = BindNode("LeftContainer/TitlesContainer");
    playerTitleGrid = BindNode("LeftContainer/TitlesContainer/ScrollView/Grid");
    // Both families start folded, so the list they share starts hidden.
    titlesContainer->SetActive(false);
    const auto pick = [this](ePlayerTitleType title) { setPlayerTitle(title); };
    pvpTitleContainer = MakeRef<PvpTitleInfoContainer>(parentGO, [this] { onClickPVPTitleButton(); }, pick);
    arenaTitleContainer =
        MakeRef<ArenaTitleInfoContainer>(parentGO, [this] { onClickArenaTitleButton(); }, pick);
    getConditionLabel = BindNode("RightContainer/ConditionLabel");
    wearSprite = BindNode("RightContainer/WearButton/WearSprite");
    unWearSprite = BindNode("RightContainer/WearButton/UnWearSprite");
    wearTitleSprite = Bind<Sprite>("MiddleContainer/WearTitleSprite");
    wearTitleSprite->GetNode()->SetActive(false);
    playerWidget = MakeRef<UI3dPlayerTitleWidget>();
    playerWidget->ShowIn(Bind<TextureWidget>("MiddleContainer/ModelTexture"));
    // The wrapper and playerWidget work on the same model: opening, closing and clearing go
    // through the wrapper, while the player to show is given to playerWidget.
    petWrapperWidget = MakeRef<UI3dWrapperWidget>(playerWidget, nullptr);
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    OnClick("LeftContainer/HaveButton", [this] { OnSwitch(); });
    // Wearing a title has no request yet.
    OnClick("RightContainer/WearButton", [] {});
}

void PlayerTitleInfoUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    petWrapperWidget->OnPreOpen();
    refresh();
    refreshPlayer3dWidget();
    UIMgr& windows = UIMgr::Instance();
    windows.OnOpenUIAction.Add(this, &PlayerTitleInfoUI::OnOpenUIAction);
    windows.OnCloseUIAction.Add(this, &PlayerTitleInfoUI::OnCloseUIAction);
}

void PlayerTitleInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    petWrapperWidget->OnPreClose();
    petWrapperWidget->Clear();
    UIMgr& windows = UIMgr::Instance();
    windows.OnOpenUIAction.RemoveAll(this);
    windows.OnCloseUIAction.RemoveAll(this);
    // Once the handlers are gone, windows that close are no longer taken off the list, so it must
    // start empty at the next opening.
    registerBaseUIList.clear();
}

bool PlayerTitleInfoUI::IsOnlyOwned() const {
    // The sprite's active state is the filter setting itself; no separate flag has to be kept in
    // step.
    return haveTitleSprite->ActiveSelf();
}

// Drops a previewed title, also when it runs because the filter was switched. At most one family
// is unfolded, hence the else; with both folded, the filter takes effect at the next unfolding.
void PlayerTitleInfoUI::refresh() {
    setPlayerTitle(PlayerMgr::Instance().GetRoleWearTitleType());
    if (pvpTitleContainer->IsShowNow()) {
        pvpTitleContainer->Refresh(IsOnlyOwned());
    } else if (arenaTitleContainer->IsShowNow()) {
        arenaTitleContainer->Refresh(IsOnlyOwned());
    }
}

void PlayerTitleInfoUI::refreshPlayer3dWidget() {
    // Both values are read afresh, so a model built again after another window closes follows
    // changes made meanwhile.
    UICreatePlayerInfo player;
    player.avatarInfo = StylishWearMgr::Instance().GetAvatarInfo();
    player.roleType = PlayerMgr::Instance().GetRoleType();
    playerWidget->ShowPlayer(player, kModelPosition);
}

void PlayerTitleInfoUI::setPlayerTitle(ePlayerTitleType title) {
    // False means no picture was shown for the title, so the sprite is hidden lest the previous
    // title's picture remain.
    if (!PlayerTitleSprite::Show(wearTitleSprite, title)) {
        wearTitleSprite->GetNode()->SetActive(false);
    }
}

void PlayerTitleInfoUI::OnSwitch() {
    // Read before the sprites change, because IsOnlyOwned looks at one of them.
    const bool wasOn = IsOnlyOwned();
    haveTitleSprite->SetActive(!wasOn);
    unHaveTitleSprite->SetActive(wasOn);
    refresh();
}

// One family's list is unfolded at a time; both share the grid.
void PlayerTitleInfoUI::onClickPVPTitleButton() {
    // The other family's rows go first, or the shared grid would lay them out among these.
    arenaTitleContainer->SetUnVisableTitleGridItems();
    if (pvpTitleContainer->IsShowNow()) {
        titlesContainer->SetActive(false);
        pvpTitleContainer->SetShowTitleState(false);
    } else {
        pvpTitleContainer->SetShowTitleState(true);
        pvpTitleContainer->Refresh(IsOnlyOwned());
        titlesContainer->SetActive(true);
        // Tested first because SetShowTitleState turns the arrow on every call, even for a list
        // already folded.
        if (arenaTitleContainer->IsShowNow()) {
            arenaTitleContainer->SetShowTitleState(false);
        }
    }
    Relayout(pvpTitleContainer->IsShowNow());
}

void PlayerTitleInfoUI::onClickArenaTitleButton() {
    pvpTitleContainer->SetUnVisableTitleGridItems();
    if (arenaTitleContainer->IsShowNow()) {
        titlesContainer->SetActive(false);
        arenaTitleContainer->SetShowTitleState(false);
    } else {
        arenaTitleContainer->SetShowTitleState(true);
        arenaTitleContainer->Refresh(IsOnlyOwned());
        titlesContainer->SetActive(true);
        if (pvpTitleContainer->IsShowNow()) {
            pvpTitleContainer->SetShowTitleState(false);
        }
    }
    // The PvP list is folded on both paths: had it been unfolded, the arena list was not, and the
    // second branch has just folded it.
    Relayout(false);
}

void PlayerTitleInfoUI::Relayout(bool pvpUnfolded) {
    // Rows have just been shown or hidden, so the grid has to place them again.
    if (const Handle<Grid> grid = playerTitleGrid->Get<Grid>()) {
        grid->RequestReposition();
    }
    // The arena header makes room for an unfolded PvP list: its y goes from 170 down to -380,
    // while the list itself moves from 0 to 90.
    arenaTitleContainer->GetTitleButton()->SetLocalPosition(pvpUnfolded ? kArenaHeaderBelow
                                                                        : kArenaHeaderAbove);
    titlesContainer->SetLocalPosition(pvpUnfolded ? kTitlesBelowPvpHeader : Vec3(0));
}

void PlayerTitleInfoUI::OnOpenUIAction(Handle<BaseUI> window) {
    // Light windows are listed too, since OnCloseUIAction judges by the whole list.
    registerBaseUIList.push_back(window);
    if (!LeavesTheModel(window, this)) {
        petWrapperWidget->Clear();
    }
}

void PlayerTitleInfoUI::OnCloseUIAction(Handle<BaseUI> window) {
    registerBaseUIList.Remove(window);
    const bool onlyLight =
        !registerBaseUIList.Any([this](const Handle<BaseUI>& open) { return !LeavesTheModel(open, this); });
    // With two covering windows open, closing one leaves the other and nothing is built; closing
    // the second brings the model back. The empty test is needed because onlyLight is also true
    // for an empty list. The node test keeps a closing hint from rebuilding a model that still
    // stands.
    if (!registerBaseUIList.empty() && onlyLight && !playerWidget->GetModelSceneNode()) {
        refreshPlayer3dWidget();
    }
}

}  // namespace wm
