/*
 * Runs the store window: a column of category buttons, and one open page at a time next to them.
 * Callers enter through ShowUIByCategoryType, which loads the window, shows it and goes on to
 * onTabClick, the same route that the buttons take; there the category is checked, the old page
 * closed and the new one opened. The five point stores share one panel, while the store's own
 * goods have a page whose cells are prepared while the window is hidden.
 */
#include "activities/store/store_ui.h"

#include "activities/store/common_store_mgr.h"
#include "activities/store/store_common_page.h"
#include "activities/store/store_config.h"
#include "activities/store/store_mgr.h"
#include "activities/store/store_secret_page.h"
#include "activities/store/store_shared_panel.h"
#include "core/edition.h"
#include "engine/base/format.h"
#include "hotupdate/il_object_model.h"
#include "items/currency/currency_ui.h"
#include "protocol/activity/store.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_context_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eStoreCategoryType;

// Buttons in the layout, numbered from 1; a button's number is cast to its category.
constexpr int kTabCount = 6;

struct PointStore {
    eStoreCategoryType category;
    eCommonStoreDef kind;
};

constexpr PointStore kPointStores[] = {
    {eSCT_Arena, eCommonStoreDef::eCSD_Arena},
    {eSCT_Master, eCommonStoreDef::eCSD_PvpLeague},
    {eSCT_CrossLeague, eCommonStoreDef::eCSD_CrossLeague},
    {eSCT_Consorita, eCommonStoreDef::eCSD_Consortia},
    {eSCT_LotteryStore, eCommonStoreDef::eCSD_LotteryStore},
};

void ShowLocked(eFunctionTokenType function) {
    const Ref<FunctionUnlockConfig> row =
        FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(function), false);
    if (row) {
        HintsUI::Instance().ShowString(row->UnlockReminder);
    } else {
        HintsUI::Instance().ShowByMsgId("SystemNoOpen");
    }
}

}  // namespace

StoreUITabButton::StoreUITabButton(Handle<Node> node, eStoreCategoryType category,
                                   Action<eStoreCategoryType> onClick)
    : UIView(std::move(node)), CategoryType(category) {
    nameLabel = BindNode("NameLabel");
    selectedSprite = BindNode("SelectedSprite");
    nameNoSelectedLabel = BindNode("NameNoSelectedLabel");
    noSelectedSprite = BindNode("NoSelectedSprite");
    OnClick({}, [this, onClick] { onClick(CategoryType); });
}

void StoreUITabButton::SetSelected(bool selected) {
    nameLabel->SetActive(selected);
    selectedSprite->SetActive(selected);
    nameNoSelectedLabel->SetActive(!selected);
    noSelectedSprite->SetActive(!selected);
}

WM_WINDOW(StoreUI);

std::string StoreUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void StoreUI::ShowUIByCategoryType(eStoreCategoryType category) {
    // Set before the load, because OnInitUICtrl marks the button of this category and OnPreOpen
    // hands it to the window's context entry.
    categoryType = category;
    if (!CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    onTabClick(category);
    PrepareFilledPictures();
}

void StoreUI::ShowUIBySecretCategoryTab(std::uint32_t tab) {
    ShowUIByCategoryType(eSCT_Secret);
    // The page exists only once OnInitUICtrl has run. The tab is changed after the open, since
    // opening the page goes to its first tab.
    if (secretPage) {
        secretPage->ChangeTab(tab);
    }
}

void StoreUI::Init() {
    BaseUI::Init();
    StoreMgr& store = StoreMgr::Instance();
    store.OnStoreBuyItemResAction.Add(this, &StoreUI::OnStoreBuyItemResAction);
    store.OnStoreItemUpdateAction.Add(this, &StoreUI::prepareSecretCells);
    store.OnStoreBuyItemUpdateAction.Add(this, &StoreUI::prepareSecretCells);
    // The action carries two stages that are of no use here, so a lambda drops them; it is added
    // under this, which lets Release remove it with the rest.
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(
        this, [this](eGameStage, eGameStage) { prepareSecretCells(); });
}

void StoreUI::Release() {
    StoreMgr& store = StoreMgr::Instance();
    store.OnStoreBuyItemResAction.RemoveAll(this);
    store.OnStoreItemUpdateAction.RemoveAll(this);
    store.OnStoreBuyItemUpdateAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    BaseUI::Release();
}

void StoreUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
    tabButtons.clear();
    for (int index = 1; index <= kTabCount; ++index) {
        const auto category = static_cast<eStoreCategoryType>(index);
        const auto tab =
            MakeRef<StoreUITabButton>(BindNode(Format("TabContainer/NewScrollView/Grid/TabButton{0}", index)),
                                      category, Action<eStoreCategoryType>(this, &StoreUI::onTabClick));
        tab->SetSelected(category == categoryType);
        tabButtons.push_back(tab);
    }
    // Made before the pages, as each point store's page is handed this one panel.
    sharedPanel = MakeRef<StoreUICommonCategorySharedStorePanel>(
        BindNode("MallContainer/CrossServerContainer"), [this] { SetVisible(false); });
    secretPage = MakeRef<StoreUISecretCategoryModule>(BindNode("MallContainer/ItemContainer"));
    categoryModules.clear();
    categoryModules.Set(eSCT_Secret, secretPage);
    for (const PointStore& store : kPointStores) {
        categoryModules.Set(store.category,
                            MakeRef<StoreUICommonCategoryModule>(sharedPanel, store.category, store.kind));
    }
    // The pages start out cleared, and openPage is forgotten so that the first tab click closes no
    // page of an earlier layout.
    for (const auto& [category, page] : categoryModules) {
        page->Clear();
    }
    openPage = nullptr;
    prepareSecretCells();
}

// The game loads this window on its way into the world: the store's cells are built and filled then, once
// in the world, and when its goods change while it is closed, not while the player waits for the first
// open. Goods that come before the store's table is in wait for the switch into the world, which waits for
// every table.
void StoreUI::prepareSecretCells() {
    if (secretPage && !IsVisible() && !StoreConfigMgr::Instance().config.empty()) {
        secretPage->PrepareCells();
    }
}

void StoreUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // Copied by value: the callback goes back to the category this opening asked for, even if
    // categoryType has been set anew by then.
    const eStoreCategoryType reopened = categoryType;
    UIContextMgr::Instance().Push(this, [this, reopened] { onTabClick(reopened); });
}

void StoreUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    BackgroundUI::Instance().SetActive(true);
    CurrencyUI::Instance().SetRightPosition();
}

void StoreUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
}

// Shows the hint for its refusal itself, so onTabClick just returns on false. The guild store has
// two conditions, an open function and a joined guild, checked in that order, so a player lacking
// both sees only the first hint.
bool StoreUI::IsCategoryOpen(const StoreUICategoryModule& page) const {
    if (Edition::IsVest()) {
        return true;
    }
    const eFunctionTokenType function = page.GetFunctokenType();
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(function)) {
        ShowLocked(function);
        return false;
    }
    if (function == eFunctionTokenType::eFTT_Consortia &&
        !ILObjectModel::GetSingleInstance("ConsortiaMgr").GetMethodReturn<bool>("IsJoinedConsortia")) {
        HintsUI::Instance().ShowByMsgId("StoreUI_ConsortiaOpenTip");
        return false;
    }
    return true;
}

void StoreUI::onTabClick(eStoreCategoryType category) {
    const Ref<StoreUICategoryModule> page = categoryModules.Get(category);
    // A category from a server's advert may have no page.
    if (!page) {
        Log::Warning("StoreUI has no page for category {0}", static_cast<int>(category));
        return;
    }
    // Checked before anything changes: a refused click leaves the marked button and the open page
    // as they were.
    if (!IsCategoryOpen(*page)) {
        return;
    }
    for (const Ref<StoreUITabButton>& tab : tabButtons) {
        tab->SetSelected(tab->CategoryType == category);
    }
    // The old page closes before the new one opens, because two point stores use the same panel
    // and a close that came second could act on what was just opened. A click on the open category
    // closes and reopens it.
    if (openPage) {
        openPage->Close();
    }
    openPage = page;
    openPage->Open();
}

void StoreUI::OnStoreBuyItemResAction(Ref<MSG::MsgStoreBuyItemRes> reply) {
    // Code 0 is success; other codes bring up no hint here.
    if (reply->errorCode == 0) {
        HintsUI::Instance().ShowByMsgId("StoreUI_BuySuccess");
    }
}

}  // namespace wm
