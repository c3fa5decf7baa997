#include "activities/events/festival/activity2_ui.h"

#include <algorithm>

#include "activities/activity_type.h"
#include "activities/events/festival/activity_festival_page.h"
#include "activities/events/pages/activity_one_pay_page.h"
#include "activities/events/pay/festival_pay_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/enum_names.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/scene/prefab.h"
#include "hotupdate/il_object_model.h"
#include "protocol/activity/activity.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eActivityType;

// One reward type far past the rest would otherwise clone pages and tabs without end.
constexpr std::uint32_t kMostRewardTypes = 20;
constexpr int kTabNameFactor = 10000;
constexpr std::string_view kNoRewardsText = "没有配置奖励物品 ";

int TypeKey(eActivityType type) {
    return static_cast<int>(type);
}

// The pages share the layouts of the activity window's pages.
Handle<Node> PageTemplate(Handle<Node> parent, std::string_view name) {
    const Ref<Prefab> layout = LocalAssetMgr::Instance().LoadUISharedTemplate(name);
    if (!layout) {
        return nullptr;
    }
    const Handle<Node> node = layout->Instantiate(parent);
    node->SetName(std::string(name));
    node->SetActive(false);
    return node;
}

}  // namespace

WM_WINDOW(Activity2UI);

Activity2TabWidet::Activity2TabWidet(Handle<Node> node, eActivityType type, std::uint32_t index,
                                     Action<eActivityType, std::uint32_t> onTab)
    : UIView(std::move(node)) {
    selectedWidget = BindNode("SelectedContainer");
    unSelectedWidget = BindNode("UnSelectedContainer");
    selectLabel = Bind<Label>("SelectedContainer/TabLabel");
    unselectLabel = Bind<Label>("UnSelectedContainer/TabLabel");
    redSprite = BindNode("RedSprite");
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, "", [type, index, onTab] { onTab(type, index); });
    parentGO->SetActive(true);
    parentGO->SetName(std::to_string(TypeKey(type) * kTabNameFactor + static_cast<int>(index)));
}

void Activity2TabWidet::SetTabName(const std::string& text) {
    selectLabel->SetText(text);
    unselectLabel->SetText(text);
}

void Activity2TabWidet::SetSelected(bool selected) {
    selectedWidget->SetActive(selected);
    unSelectedWidget->SetActive(!selected);
}

void Activity2TabWidet::SetRedSprite(bool shown) {
    redSprite->SetActive(shown);
}

const List<eActivityType>& Activity2UI::Activity2ShowList() {
    static const List<eActivityType> types{eATYT_FestivalPay};
    return types;
}

// The festival window is the script library's; without it nothing opens.
void Activity2UI::Show() {
    ILObjectModel::GetSingleInstance("FestivalActivityUI").Invoke("ShowDefault");
}

// Nothing here runs this: the script library may, to have the window and the icon's mark follow the state.
void Activity2UI::Init() {
    BaseUI::Init();
    FestivalPayMgr::Instance().OnGetRwdResAction.Add(this, &Activity2UI::OnGetFestivalRwdAction);
    FestivalPayMgr::Instance().OnInfoUpdateAction.Add(this, &Activity2UI::OnFestivalInfoUpdateAction);
    ActivityInfoMgr::Instance().OnActivityInfoAction.Add(this, [this] {
        Refresh();
        updateRedSprite();
    });
}

void Activity2UI::Release() {
    FestivalPayMgr::Instance().OnGetRwdResAction.RemoveAll(this);
    FestivalPayMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    ActivityInfoMgr::Instance().OnActivityInfoAction.RemoveAll(this);
    chatTabDict.clear();
    activityUIModuleDict.clear();
    backWidget = nullptr;
    BaseUI::Release();
}

void Activity2UI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_Festival);
    tabTemplate = BindNode("TabContainer/TabScrollView/TabButton");
    tabTemplate->SetActive(false);
    tabGrid = BindNode("TabContainer/TabScrollView/Grid");
    bodyParent = BindNode("ActivityContainer");
    exchangeTemplate = PageTemplate(bodyParent, "OnePayContainer");
    festivalTemplate = PageTemplate(bodyParent, "FestivalContainer");
}

void Activity2UI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    if (eTabType == 0) {
        eTabType = TypeKey(Activity2ShowList().front());
    }
    UIContextMgr::Instance().Push(this, [this] { SetVisible(true); });
    Refresh();
    ShowTabInfo(static_cast<eActivityType>(eTabType), tabIndex);
    updateRedSprite();
}

void Activity2UI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

// The shown page closes with the window, so that it stops following the state and opens afresh.
void Activity2UI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    for (const auto& [type, pages] : activityUIModuleDict) {
        for (const Ref<IActivityUIModule>& page : pages) {
            if (page->IsVisible()) {
                page->SetVisible(false);
            }
        }
    }
    eTabType = 0;
    tabIndex = 0;
}

void Activity2UI::ShowUIByTabType(eActivityType type, std::uint32_t index) {
    if (!Activity2ShowList().Contains(type)) {
        return;
    }
    CheckLoadResource();
    eTabType = TypeKey(type);
    tabIndex = index;
    SetVisible(true);
}

std::optional<std::uint32_t> Activity2UI::PageCount(eActivityType type) {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    if (!info || !info->isOpen) {
        return std::nullopt;
    }
    std::uint32_t last = 0;
    for (const Ref<MSG::MsgActivityRewardItem>& entry : info->msgAtyRwdItem) {
        last = std::max(last, entry->atyRwdType);
    }
    if (info->msgAtyRwdItem.empty() || last < 1) {
        // The pages and the tabs each say so: the pages in a plain text that has no message key.
        HintsUI::Instance().ShowString(std::string(kNoRewardsText) + EnumName(type));
        HintsUI::Instance().ShowString(MsgCfgTool::GetMsgByMsgId("Activity2TabContainer_0") + EnumName(type));
        return std::nullopt;
    }
    return std::min(last, kMostRewardTypes);
}

void Activity2UI::Refresh() {
    if (!tabGrid) {
        return;
    }
    for (const eActivityType type : Activity2ShowList()) {
        // Tabs and pages stay once made, also when the festival shrinks or ends.
        const std::optional<std::uint32_t> last = PageCount(type);
        if (last) {
            RefreshBody(type, *last);
            RefreshTabs(type, *last);
        }
    }
    tabGrid->Get<Grid>()->Reposition();
    // A closed window shows no page, which would follow the state unseen.
    if (IsVisible()) {
        ShowTabInfo(static_cast<eActivityType>(eTabType), tabIndex);
    }
}

void Activity2UI::RefreshBody(eActivityType type, std::uint32_t last) {
    List<Ref<IActivityUIModule>>& pages = activityUIModuleDict[TypeKey(type)];
    for (std::uint32_t index = 0; index <= last; ++index) {
        if (static_cast<int>(index) == pages.Count()) {
            const Handle<Node> node = (index == 0 ? exchangeTemplate : festivalTemplate)->Clone(bodyParent);
            node->SetLocalPosition(Vec3(0));
            node->SetLocalScale(Vec3(1));
            pages.push_back(
                index == 0 ? Ref<IActivityUIModule>(MakeRef<ActivityOnePayUIModule>(node, type))
                           : Ref<IActivityUIModule>(MakeRef<ActivityFestivalUIModule>(node, type, index)));
        }
        pages[static_cast<int>(index)]->Refresh();
    }
}

void Activity2UI::RefreshTabs(eActivityType type, std::uint32_t last) {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    List<Ref<Activity2TabWidet>>& tabs = chatTabDict[TypeKey(type)];
    for (std::uint32_t index = 0; index <= last; ++index) {
        if (static_cast<int>(index) == tabs.Count()) {
            tabs.push_back(MakeRef<Activity2TabWidet>(
                tabTemplate->Clone(tabGrid), type, index,
                Action<eActivityType, std::uint32_t>(this, &Activity2UI::ShowTabInfo)));
        }
        const Ref<Activity2TabWidet>& tab = tabs[static_cast<int>(index)];
        tab->SetVisable(true);
        tab->SetTabName(info->msgRwdTypeDesc.HasIndex(static_cast<int>(index))
                            ? info->msgRwdTypeDesc[static_cast<int>(index)]->atyRwdTypeDesc
                            : std::string());
    }
}

void Activity2UI::ShowTabInfo(eActivityType type, std::uint32_t index) {
    for (const auto& [key, tabs] : chatTabDict) {
        for (int place = 0; place < tabs.Count(); ++place) {
            tabs[place]->SetSelected(key == TypeKey(type) && place == static_cast<int>(index));
        }
    }
    for (const auto& [key, pages] : activityUIModuleDict) {
        for (const Ref<IActivityUIModule>& page : pages) {
            if (page->IsVisible()) {
                page->SetVisible(false);
            }
        }
    }
    const List<Ref<IActivityUIModule>>* pages = activityUIModuleDict.Find(TypeKey(type));
    if (!pages || pages->empty()) {
        return;
    }
    const int shown = static_cast<int>(index) < pages->Count() ? static_cast<int>(index) : 0;
    (*pages)[shown]->SetVisible(true);
}

bool Activity2UI::IsHaveRedPoint() const {
    for (const auto& [key, pages] : activityUIModuleDict) {
        if (pages.Any([](const Ref<IActivityUIModule>& page) { return page->IsHaveRedPoint(); })) {
            return true;
        }
    }
    return false;
}

List<Ref<IActivityUIModule>> Activity2UI::GetActivityModule(eActivityType type) const {
    return activityUIModuleDict.Get(TypeKey(type));
}

void Activity2UI::updateRedSprite() {
    for (const auto& [key, pages] : activityUIModuleDict) {
        const List<Ref<Activity2TabWidet>>* tabs = chatTabDict.Find(key);
        for (int place = 0; tabs && place < pages.Count() && place < tabs->Count(); ++place) {
            (*tabs)[place]->SetRedSprite(pages[place]->IsHaveRedPoint());
        }
    }
    if (const Ref<MainTopIconItem> icon =
            MainIconUI::Instance().GetTopIconItem(eMainTopIconItemType::eMTIIT_Festival)) {
        icon->SetRedPoint(IsHaveRedPoint());
    }
}

void Activity2UI::OnFestivalInfoUpdateAction() {
    updateRedSprite();
}

void Activity2UI::OnGetFestivalRwdAction(Ref<MSG::MsgFestivalPayGetRwdRes> /*reply*/) {
    updateRedSprite();
}

}  // namespace wm
