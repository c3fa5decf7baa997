/*
 * Builds a tabbed window out of the activity list: each listed type that is open gets one tab and
 * one page for every reward type from 0 up to its highest. Activity2UI owns a tab container and a
 * body container. Its Refresh fills the body first, because the tab container's Refresh ends by
 * selecting a tab, which calls back through ShowActivityModule to show the matching page. Both
 * containers take their counts from PageCount, so a tab and a page at the same place stand for the
 * same reward type. The pages work out the red marks, which updateRedSprite copies to the tabs and
 * to the main screen's icon.
 */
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

// Tab nodes are named type times this plus index, so type 12 with index 3 gives "120003". The
// names stay distinct as long as an index is below 10000.
constexpr int kTabNameFactor = 10000;
constexpr std::string_view kNoRewardsText = "没有配置奖励物品 ";

// The pages share the layouts of the activity window's pages.
Handle<Node> PageTemplate(Handle<Node> parent, std::string_view name) {
    const Ref<Prefab> layout = LocalAssetMgr::Instance().LoadUISharedTemplate(name);
    if (!layout) {
        return nullptr;
    }
    // This instance is a hidden prototype: it is switched off below, and the body container clones
    // it for the pages the player sees.
    const Handle<Node> node = layout->Instantiate(parent);
    node->SetName(std::string(name));
    node->SetActive(false);
    return node;
}

Ref<MSG::MsgActivityInfo> ActivityOf(eActivityType type) {
    return ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
}

// The highest reward type of an open festival, which gives its pages 0 to it; none for a festival that is
// not open, and none with the hint when it has no reward type from 1 up.
std::optional<std::uint32_t> PageCount(eActivityType type, const std::string& hint) {
    const Ref<MSG::MsgActivityInfo> info = ActivityOf(type);
    if (!info || !info->isOpen) {
        return std::nullopt;
    }
    // The optional keeps "no entries" apart from "highest type is 0", though both end in the hint.
    // Types 0, 2 and 1 give 2 and so three places; types 0 and 3 give 3 and so four places, since
    // a gap in the types still gets its place.
    std::optional<std::uint32_t> last;
    for (const Ref<MSG::MsgActivityRewardItem>& entry : info->msgAtyRwdItem) {
        last = std::max(last.value_or(0), entry->atyRwdType);
    }
    if (!last || *last < 1) {
        HintsUI::Instance().ShowString(hint + EnumName(type));
        return std::nullopt;
    }
    return last;
}

}  // namespace

WM_WINDOW(Activity2UI);

const List<eActivityType>& Activity2ShowList::List() {
    // Built once, on the first call. The list must not become empty, because OnPreOpen takes its
    // front. The type is written wm::List because the plain name means this method inside the
    // struct.
    static const wm::List<eActivityType> types{eATYT_FestivalPay};
    return types;
}

Activity2TabWidet::Activity2TabWidet(Handle<Node> node, eActivityType type, std::uint32_t index,
                                     TabAction onTabAction)
    : UIView(std::move(node)), tabType(type), index(index), onTabAction(std::move(onTabAction)) {
    // The selected and unselected looks are separate subtrees, each with its own label, so
    // SetTabName writes the text to both.
    selectedWidget = BindNode("SelectedContainer");
    selectLabel = Bind<Label>("SelectedContainer/TabLabel");
    unSelectedWidget = BindNode("UnSelectedContainer");
    unselectLabel = Bind<Label>("UnSelectedContainer/TabLabel");
    redSprite = BindNode("RedSprite");
    limitedSprite = BindNode("LimitedSprite");
    // A tap only reports type and index; the container then changes the look of all tabs together.
    // The members are reached through this-> because constructor parameters of the same names hide
    // them.
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, "",
                                              [this] { this->onTabAction(tabType, this->index); });
    // The container switches its template off, so the copy is switched on explicitly.
    parentGO->SetActive(true);
    parentGO->SetName(std::to_string(static_cast<int>(type) * kTabNameFactor + static_cast<int>(index)));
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

void Activity2TabWidet::SetLimitedTimeSprite(bool shown) {
    limitedSprite->SetActive(shown);
}

Activity2TabContainer::Activity2TabContainer(Handle<Node> node, Activity2TabWidet::TabAction showPage)
    : UIView(std::move(node)), showPage(std::move(showPage)) {
    tabTemplate = BindNode("TabScrollView/TabButton");
    tabGrid = Bind<Grid>("TabScrollView/Grid");
    if (tabTemplate) {
        tabTemplate->SetActive(false);
    }
}

void Activity2TabContainer::Refresh(eActivityType type, std::uint32_t index) {
    const std::string hint = MsgCfgTool::GetMsgByMsgId("Activity2TabContainer_0");
    for (const eActivityType served : Activity2ShowList::List()) {
        // A type that gives no count is passed over, and tabs made for it earlier stay as they
        // are.
        const std::optional<std::uint32_t> last = PageCount(served, hint);
        if (!last) {
            continue;
        }
        // No null check is needed here: PageCount gave a value, which it does only when this same
        // lookup found an open activity.
        const Ref<MSG::MsgActivityInfo> info = ActivityOf(served);
        List<Ref<Activity2TabWidet>>& tabs = chatTabDict[served];
        for (std::uint32_t place = 0; place <= *last; ++place) {
            // The list grows by at most one per pass, so place is at most Count() and the access
            // below stays in range. With 2 tabs and a highest type of 3, places 0 and 1 are reused
            // and 2 and 3 are cloned.
            if (static_cast<int>(place) == tabs.Count()) {
                tabs.push_back(MakeRef<Activity2TabWidet>(
                    tabTemplate->Clone(tabGrid->GetNode()), served, place,
                    Activity2TabWidet::TabAction(this, &Activity2TabContainer::ShowTabInfo)));
            }
            const int at = static_cast<int>(place);
            // The descriptions can be fewer than the places; a tab without one gets an empty name,
            // which also clears any name it had before.
            tabs[at]->SetTabName(info->msgRwdTypeDesc.HasIndex(at) ? info->msgRwdTypeDesc[at]->atyRwdTypeDesc
                                                                   : std::string());
        }
    }
    // Comes after the loop, so that newly cloned tabs are laid out too.
    RepositionNow();
    ShowTabInfo(type, index);
}

// Runs for a tap on a tab as well as at the end of Refresh. It sweeps the tabs of all types, so
// that the one selected before is reset even if it belongs to another type. An index past the tabs
// selects none of them, while the body container then falls back to its first page.
void Activity2TabContainer::ShowTabInfo(eActivityType type, std::uint32_t index) {
    eTabType = type;
    tabIndex = index;
    for (const auto& [tabType, tabs] : chatTabDict) {
        for (int place = 0; place < tabs.Count(); ++place) {
            tabs[place]->SetSelected(tabType == type && place == static_cast<int>(index));
        }
    }
    showPage(type, index);
}

Ref<Activity2TabWidet> Activity2TabContainer::GetActivityTabWidet(eActivityType type, int index) const {
    const List<Ref<Activity2TabWidet>>* tabs = chatTabDict.Find(type);
    return tabs && tabs->HasIndex(index) ? (*tabs)[index] : nullptr;
}

List<Ref<Activity2TabWidet>> Activity2TabContainer::GetActivityTabWidets(eActivityType type) const {
    return chatTabDict.Get(type);
}

void Activity2TabContainer::RepositionNow() {
    if (tabGrid) {
        tabGrid->Reposition();
    }
}

Activity2BodyContainer::Activity2BodyContainer(Handle<Node> node) : UIView(std::move(node)) {
    exchangeTemplate = PageTemplate(parentGO, "OnePayContainer");
    festivalTemplate = PageTemplate(parentGO, "FestivalContainer");
}

// The arguments are not used: all listed types are refreshed, and choosing the visible page is
// left to ShowActivityModule.
void Activity2BodyContainer::Refresh(eActivityType /*type*/, std::uint32_t /*index*/) {
    for (const eActivityType served : Activity2ShowList::List()) {
        // Pages stay once made, also when the festival shrinks or ends.
        const std::optional<std::uint32_t> last = PageCount(served, std::string(kNoRewardsText));
        if (!last) {
            continue;
        }
        List<Ref<IActivityUIModule>>& pages = activityUIModuleDict[served];
        for (std::uint32_t place = 0; place <= *last; ++place) {
            if (static_cast<int>(place) == pages.Count()) {
                // Place 0 is the exchange page and the places after it are shops, where the place
                // doubles as the reward type whose bundles the shop lists.
                const Handle<Node> node = (place == 0 ? exchangeTemplate : festivalTemplate)->Clone(parentGO);
                node->SetLocalScale(Vec3(1));
                node->SetLocalPosition(Vec3(0));
                // Both branches are converted to the base reference, because the two page types
                // differ and the conditional needs one common type.
                pages.push_back(
                    place == 0
                        ? Ref<IActivityUIModule>(MakeRef<ActivityOnePayUIModule>(node, served))
                        : Ref<IActivityUIModule>(MakeRef<ActivityFestivalUIModule>(node, served, place)));
            }
            // Runs for old and new pages alike, so hidden pages are up to date before they are
            // shown.
            pages[static_cast<int>(place)]->Refresh();
        }
    }
}

void Activity2BodyContainer::ShowActivityModule(eActivityType type, std::uint32_t index) {
    // Hides the pages of all types first, as the page shown last may belong to a type other than
    // the one asked for.
    for (const auto& [pageType, pages] : activityUIModuleDict) {
        for (const Ref<IActivityUIModule>& page : pages) {
            page->SetVisible(false);
        }
    }
    const List<Ref<IActivityUIModule>>* pages = activityUIModuleDict.Find(type);
    // A type without pages leaves everything hidden. This is the case for eATT_None, which
    // OnPreClose sets.
    if (!pages) {
        return;
    }
    // An index past the pages shows the first.
    const bool past = static_cast<int>(index) >= pages->Count();
    // With three pages, index 1 shows the second page alone, and index 5 is past the end and shows
    // the first.
    for (int place = 0; place < pages->Count(); ++place) {
        (*pages)[place]->SetVisible(place == static_cast<int>(index) || (place == 0 && past));
    }
}

List<bool> Activity2BodyContainer::IsHaveRedPoint(eActivityType type) const {
    List<bool> marks;
    if (const List<Ref<IActivityUIModule>>* pages = activityUIModuleDict.Find(type)) {
        for (const Ref<IActivityUIModule>& page : *pages) {
            // One mark is added per page, without skipping, so that a mark's position equals its
            // tab's place; updateRedSprite pairs them that way.
            marks.push_back(page->IsHaveRedPoint());
        }
    }
    return marks;
}

bool Activity2BodyContainer::IsHaveRedPoint() const {
    for (const auto& [type, pages] : activityUIModuleDict) {
        if (pages.Any([](const Ref<IActivityUIModule>& page) { return page->IsHaveRedPoint(); })) {
            return true;
        }
    }
    return false;
}

List<Ref<IActivityUIModule>> Activity2BodyContainer::GetActivityModule(eActivityType type) const {
    return activityUIModuleDict.Get(type);
}

// The festival window is the script library's; without it nothing opens.
void Activity2UI::Show() {
    ILObjectModel::GetSingleInstance("FestivalActivityUI").Invoke("ShowDefault");
}

// Nothing here runs this: the script library may, to have the window and the icon's mark follow the state.
void Activity2UI::Init() {
    BaseUI::Init();
    // These handlers follow Init and Release, not opening and closing, so the marks can change
    // while the window is closed.
    FestivalPayMgr::Instance().OnGetRwdResAction.Add(this, &Activity2UI::OnGetFestivalRwdAction);
    FestivalPayMgr::Instance().OnInfoUpdateAction.Add(this, &Activity2UI::OnFestivalInfoUpdateAction);
    ActivityInfoMgr::Instance().OnActivityInfoAction.Add(this, &Activity2UI::onActivityInfoAction);
}

void Activity2UI::Release() {
    // Undoes the three additions in Init. A new subscription there needs its removal here, or the
    // event would go on calling this object after its release.
    FestivalPayMgr::Instance().OnGetRwdResAction.RemoveAll(this);
    FestivalPayMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    ActivityInfoMgr::Instance().OnActivityInfoAction.RemoveAll(this);
    BaseUI::Release();
}

void Activity2UI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_Festival);
    // The action given here uses bodyContainer, which is made on the next line. The order works
    // because the tab container only stores the action in its constructor and first calls it from
    // ShowTabInfo.
    tabContainer = MakeRef<Activity2TabContainer>(
        BindNode("TabContainer"), Activity2TabWidet::TabAction(this, &Activity2UI::ShowActivityModule));
    bodyContainer = MakeRef<Activity2BodyContainer>(BindNode("ActivityContainer"));
}

void Activity2UI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // After a close the type is eATT_None, so a plain reopening falls back to the first listed
    // type. A type set beforehand by ShowUIByTabType is kept.
    if (eTabType == eATT_None) {
        eTabType = Activity2ShowList::List().front();
    }
    UIContextMgr::Instance().Push(this, [this] { SetVisible(true); });
}

void Activity2UI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

// The shown page stays until a refresh, which then finds no type to show and hides every page.
void Activity2UI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    eTabType = eATT_None;
    tabIndex = 0;
}

void Activity2UI::ShowUIByTabType(eActivityType type, std::uint32_t index) {
    // A type outside the list is ignored before anything is loaded or changed.
    if (!Activity2ShowList::List().Contains(type)) {
        return;
    }
    // Refresh works on the tab and body containers, so the resource check has to come before it.
    CheckLoadResource();
    // Kept for onActivityInfoAction, which refreshes with these two values when the activity list
    // changes.
    eTabType = type;
    tabIndex = index;
    Refresh(type, index);
    // Needs the tabs and pages that Refresh has just made: marks are read from the pages and set
    // on the tabs.
    updateRedSprite();
    SetVisible(true);
}

void Activity2UI::Refresh(eActivityType type, std::uint32_t index) {
    // In the opposite order, the first refresh would select a tab before its page existed, and the
    // selection would find nothing to show.
    bodyContainer->Refresh(type, index);
    tabContainer->Refresh(type, index);
}

void Activity2UI::ShowActivityModule(eActivityType type, std::uint32_t index) {
    bodyContainer->ShowActivityModule(type, index);
}

List<Ref<IActivityUIModule>> Activity2UI::GetActivityModule(eActivityType type) const {
    // The window may be asked before its controls are made. This and the two red point queries
    // below then answer with an empty list or false.
    return bodyContainer ? bodyContainer->GetActivityModule(type) : List<Ref<IActivityUIModule>>();
}

bool Activity2UI::IsHaveRedPoint() const {
    return bodyContainer && bodyContainer->IsHaveRedPoint();
}

List<bool> Activity2UI::IsHaveRedPoint(eActivityType type) const {
    return bodyContainer ? bodyContainer->IsHaveRedPoint(type) : List<bool>();
}

void Activity2UI::updateRedSprite() {
    for (const eActivityType type : Activity2ShowList::List()) {
        const List<bool> marks = IsHaveRedPoint(type);
        for (int place = 0; place < marks.Count(); ++place) {
            // A page whose tab does not exist is skipped; its mark still counts towards the icon
            // below.
            if (const Ref<Activity2TabWidet> tab = tabContainer->GetActivityTabWidet(type, place)) {
                tab->SetRedSprite(marks[place]);
            }
        }
    }
    // The icon stands for the whole window, so it takes the answer over all pages of all types. It
    // may be absent from the main screen.
    if (const Ref<MainTopIconItem> icon =
            MainIconUI::Instance().GetTopIconItem(eMainTopIconItemType::eMTIIT_Festival)) {
        icon->SetRedPoint(IsHaveRedPoint());
    }
}

void Activity2UI::onActivityInfoAction() {
    Refresh(eTabType, tabIndex);
    updateRedSprite();
}

void Activity2UI::OnFestivalInfoUpdateAction() {
    // Marks are enough here: a shop page listens to the same event while it is open and redraws
    // itself. The order of the two does not matter for shop pages, whose marks are computed from
    // the managers' data and not from what is drawn.
    updateRedSprite();
}

void Activity2UI::OnGetFestivalRwdAction(Ref<MSG::MsgFestivalPayGetRwdRes> /*reply*/) {
    updateRedSprite();
}

}  // namespace wm
