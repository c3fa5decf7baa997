/*
 * Shows the clothes a new role can try on, as a grid under tabs. A click on a cell sets the piece
 * in SelectRoleMgr, whose change event calls FillCells, and this refreshes the check marks in
 * place. Changing the tab instead empties the grid and builds it anew. Places without an offer are
 * filled with blank cells.
 */
#include "login/role/select_role_avatar_ui_module.h"

#include "core/co_delegator.h"
#include "engine/gui/sprite.h"
#include "login/role/select_role_mgr.h"
#include "login/role/select_role_tool.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_store_config.h"
#include "ui/common_ui_tool.h"
#include "ui/widgets/ui_tab_container.h"
#include "world/model/actor_avatar.h"

namespace wm {
namespace {

constexpr int kHatTab = static_cast<int>(eSelectRoleAvatarTabType::eSRATT_Hat);
constexpr int kSocksTab = static_cast<int>(eSelectRoleAvatarTabType::eSRATT_Socks);
// The last tab's number serves as the count, which holds while tabs are numbered from 1 and the
// socks come last.
constexpr int kTabCount = kSocksTab;
constexpr int kFewestCells = 12;
constexpr float kSpringStrength = 50;

/// Empty places count down from here, out of the way of the store's ids, and are named to sort last.
constexpr std::uint32_t kFirstFillerKey = std::numeric_limits<std::uint32_t>::max();
constexpr char kFillerName[] = "99999999";

}  // namespace

void SelectRoleStylishGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    stylishSprite = Bind<Sprite>("StylishSprite");
    checkSprite = BindNode("CheckSprite");
    OnClick("", [this] { Wear(); });
}

void SelectRoleStylishGridItem::Clear() {
    // Without a piece a click does nothing, which makes the cell a mere placeholder.
    piece = nullptr;
    stylishSprite->GetNode()->SetActive(false);
    checkSprite->SetActive(false);
    SetName(kFillerName);
}

void SelectRoleStylishGridItem::Refresh(const Ref<StylishStoreConfig>& offer) {
    const Ref<StylishConfig> row = StylishConfigMgr::Instance().GetConfig(offer->StylishId);
    // An offer without a matching row leaves the cell as it was.
    if (!row) {
        return;
    }
    piece = row;
    const SelectRoleMgr& creation = SelectRoleMgr::Instance();
    CommonUITool::SetStylishSprite(stylishSprite, creation.GetRoleType(), piece->StylishType, piece->Param);
    stylishSprite->GetNode()->SetActive(true);
    SetName(std::to_string(piece->ID));
    const Ref<ActorAvatar> avatar = creation.GetActorAvatar();
    // The mark follows what the avatar wears now; with no avatar yet, nothing is marked.
    checkSprite->SetActive(avatar && avatar->GetStylishParam(piece->StylishType) == piece->Param);
}

void SelectRoleStylishGridItem::Wear() const {
    if (piece) {
        // The lambda holds its own reference to the piece, so the delayed call does not depend on
        // what the cell shows by then.
        CoDelegator::DelayFrameAction(
            [piece = piece] { SelectRoleMgr::Instance().SetStylishParam(piece->StylishType, piece->Param); });
    }
}

SelectRoleAvatarUIModule::SelectRoleAvatarUIModule(Handle<Node> node)
    : UIView(node),
      stylishGrid(Bind<Grid>("StylishContainer/ScrollView/Grid"),
                  BindNode("StylishContainer/ScrollView/StylishButton")) {
    tabContainer = MakeRef<UITabContainer>(
        BindNode("TabContainer"), [this](int) { RebuildCells(); }, kTabCount, "ScrollView/Grid");
    OnClick("ResetButton", [] { SelectRoleMgr::Instance().ResetAvatar(); });
    OnClick("ConfirmButton", [] { SelectRoleMgr::Instance().SwitchStage(eSelectRoleStage::eSRS_Name); });
    // FillCells rather than RebuildCells, so that trying something on keeps the cells and does not
    // reset the scroll position.
    SelectRoleMgr::Instance().OnChangeStylishAction.Add(this, &SelectRoleAvatarUIModule::FillCells);
}

void SelectRoleAvatarUIModule::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (visible) {
        // Opening starts at the hats, and the socks tab is hidden for the male role.
        tabContainer->SelectTab(kHatTab);
        tabContainer->SetTabVisible(
            kSocksTab, SelectRoleMgr::Instance().GetRoleType() != ePlayerRoleType::ePST_RoleMale);
    }
}

void SelectRoleAvatarUIModule::RebuildCells() {
    // Cells of the former tab have other keys, so FillCells alone would leave them standing.
    stylishGrid.RemoveAll();
    FillCells();
    stylishGrid.RePositionNow();
    stylishGrid.SpringBeginDefault(kSpringStrength);
}

void SelectRoleAvatarUIModule::FillCells() {
    const auto tab = static_cast<eSelectRoleAvatarTabType>(tabContainer->GetCurTabIndex());
    List<Ref<StylishStoreConfig>> offers;
    // One tab can gather several types of clothing, whose offers are joined into one list.
    for (const eStylishType type : SelectRoleTool::GetStylishTypeList(tab)) {
        offers.Append(
            SelectRoleTool::GetDefaultAllStylishStoreConfig(SelectRoleMgr::Instance().GetRoleType(), type));
    }
    for (const Ref<StylishStoreConfig>& offer : offers) {
        // The store id is the key, so a second pass finds the same cell and only refreshes it.
        stylishGrid.GetOrAdd(offer->ID)->Refresh(offer);
    }
    // With 5 offers, 7 blanks are added under the keys 4294967295 down to 4294967289; with 12 or
    // more the loop does not run.
    for (int filler = 0; filler < kFewestCells - offers.Count(); ++filler) {
        stylishGrid.GetOrAdd(kFirstFillerKey - filler)->Clear();
    }
}

}  // namespace wm
