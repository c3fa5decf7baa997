/*
 * Runs the bar of counters: it builds a widget for each row of kCounters, shows the set that a
 * window asks for and places the bar on the screen. Init subscribes to the managers, whose events
 * redraw just the widgets concerned. ShowUIByOtherUI lends the bar to other windows, while
 * SetRightPosition and SetMiddlePosition move it through Place. These calls may come before the
 * resource is loaded, so they go through CheckLoadResource before they touch the anchor, the
 * container or the widgets.
 */
#include "items/currency/currency_ui.h"

#include "core/edition.h"
#include "engine/gui/layout/anchor.h"
#include "items/currency/currency_mgr.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/power_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "ui/trvx_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eCurrencyType;
using enum eCurrencyUIContianerType;

// The path is relative to Container/Container. A row that leaves `currency` at eCT_None shows a
// number from another manager, and its type needs a case of its own in
// CurrencyInfoWidget::NumberText.
struct Counter {
    eCurrencyUIContianerType type;
    const char* path;
    eCurrencyType currency = eCT_None;
};

constexpr Counter kCounters[] = {
    {eUICT_Fatigue, "FatigueContainer"},
    {eUICT_Power, "PowerContainer"},
    {eUICT_Gold, "GoldContainer", eCT_Gold},
    {eUICT_Diamond, "DiamondContainer", eCT_Diamond},
    {eUICT_CrossLeaguePoint, "CrossLeagueContainer", eCT_CrossPvpPoint},
    {eUICT_ConsortiaCoin, "ConsortiaContainer", eCT_ConsortiaPoint},
    {eUICT_ConsortiaTechPoint, "ConsortiaTechPointContainer", eCT_ConsortiaSciTechPoint},
    {eUICT_ArenaStorePoint, "Arena/ArenaPointContainer", eCT_ArenaPoint},
    {eUICT_PvpStorePoint, "Pvp/PvpStorePointContainer", eCT_PvpLeaguePoint},
    {eUICT_PvpTicket, "Pvp/PvpTicketContainer"},
    {eUICT_FestivalPointRMB, "FestivalRMBContainer", eCT_FestivalPointRMB},
    {eUICT_FestivalPointFree, "FestivalFreeContainer", eCT_FestivalPointFree},
    {eUICT_LotteryStorePoint, "LotteryStorePointContainer", eCT_LotteryStorePoint},
    {eUICT_WarToken, "WarTokenContainer", eCT_WarToken},
    {eUICT_Stylish, "StylishContainer", eCT_Stylish},
};

// The fixed place of the bar on squarer screens, used while the anchor is switched off.
const Vec3 kSquareAnchorPosition{0, 520, 0};
constexpr std::string_view kMailButton = "TopContainer/TopContainer/MailButton";
constexpr Vec2 kBesideMail{380, 10};
constexpr float kMiddleX = 20;
constexpr float kRightX = 1330;
constexpr float kNarrowRightX = 1200;

// The two counters that join gold and diamonds. Their order in the list has no effect, since
// ShowOnly just tests whether a type is in it.
List<eCurrencyUIContianerType> CountersOf(eCurrencyUIType kind) {
    using enum eCurrencyUIType;
    switch (kind) {
        case eCUIT_Normal:
            return {eUICT_Fatigue, eUICT_Power};
        case eCUIT_Arena:
            return {eUICT_ArenaStorePoint, eUICT_Power};
        case eCUIT_PvpLeague:
            return {eUICT_PvpStorePoint, eUICT_PvpTicket};
        case eCUIT_Festival:
            return {eUICT_FestivalPointFree, eUICT_FestivalPointRMB};
        case eCUIT_Consortia:
            return {eUICT_ConsortiaCoin, eUICT_Power};
        case eCUIT_CrossLeague:
            return {eUICT_CrossLeaguePoint, eUICT_Power};
        case eCUIT_ConsortiaTechPoint:
            return {eUICT_ConsortiaTechPoint, eUICT_Power};
        case eCUIT_LotteryStorePoint:
            return {eUICT_LotteryStorePoint, eUICT_Power};
        case eCUIT_WarToken:
            return {eUICT_WarToken, eUICT_Power};
        case eCUIT_Stylish:
            return {eUICT_Stylish, eUICT_Power};
    }
    // Reached by a value without a case; the bar then shows gold and diamonds alone.
    return {};
}

}  // namespace

WM_WINDOW(CurrencyUI);

std::string CurrencyUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void CurrencyUI::Init() {
    BaseUI::Init();
    CurrencyMgr::Instance().OnCurrencyChangeAction.Add(this, &CurrencyUI::OnCurrencyChange);
    PowerMgr::Instance().OnPowerInfoSyncAction.Add(this, &CurrencyUI::RefreshStamina);
    // The fatigue limit depends on the player's level, so a change of the player's data redraws
    // these numbers too.
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &CurrencyUI::RefreshStamina);
    FatigueMgr::Instance().OnFatigueInfoAction.Add(this, &CurrencyUI::RefreshStamina);
    // The lambda is registered under `this` like the other handlers, which is what lets
    // RemoveAll(this) find it in Release.
    PvpLeagueMgr::Instance().OnBaseInfoAction.Add(this, [this] { Refresh(eUICT_PvpTicket); });
}

void CurrencyUI::Release() {
    BaseUI::Release();
    CurrencyMgr::Instance().OnCurrencyChangeAction.RemoveAll(this);
    PowerMgr::Instance().OnPowerInfoSyncAction.RemoveAll(this);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(this);
    FatigueMgr::Instance().OnFatigueInfoAction.RemoveAll(this);
    PvpLeagueMgr::Instance().OnBaseInfoAction.RemoveAll(this);
}

void CurrencyUI::OnInitUICtrl() {
    anchor = Bind<Anchor>("Container");
    container = BindNode("Container/Container");
    for (const Counter& counter : kCounters) {
        const Handle<Node> node = BindNode(Format("Container/Container/{0}", counter.path));
        currencyInfoWidgetDict.Set(counter.type,
                                   MakeRef<CurrencyInfoWidget>(node, counter.type, counter.currency));
    }
    // The HUD's own set; vigour joins it once a full-screen window hands the bar back as normal.
    ShowOnly({eUICT_Power});
}

void CurrencyUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // A value may have arrived before the widgets were built, when no label could take it, so
    // opening reads them all afresh.
    for (const auto& [type, widget] : currencyInfoWidgetDict) {
        widget->Refresh();
    }
}

void CurrencyUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    if (MainSceneUIMgr::Instance().IsMainSceneUIVisible()) {
        SetMiddlePosition();
    }
}

void CurrencyUI::ShowUIByOtherUI(bool show, eCurrencyUIType kind) {
    if (!CheckLoadResource()) {
        return;
    }
    // Done even when `show` is false: hiding the bar with the default kind puts fatigue and power
    // back for the HUD.
    ShowOnly(CountersOf(kind));
    const bool isPinned = show && BackgroundUI::Instance().IsMoreSquare();
    // While the bar is pinned the anchor stays off, so that it does not move the node away from
    // the fixed position.
    anchor->SetEnabled(!isPinned);
    if (isPinned) {
        anchor->GetNode()->SetLocalPosition(kSquareAnchorPosition);
        container->SetLocalPosition({kNarrowRightX, 0, 0});
    } else {
        anchor->Refresh();
    }
    // Set before SetVisible, so that code which runs as the bar opens or closes already reads the
    // new state.
    isOpenByOtherUI = show;
    SetVisible(show);
}

void CurrencyUI::SetRightPosition() {
    Place({}, Pivot::Top, {0, 0}, Edition::IsVest() ? kNarrowRightX : kRightX);
}

void CurrencyUI::SetMiddlePosition() {
    if (Edition::IsVest()) {
        return;
    }
    // The button is looked up once and then kept. While the icons have no scene node it stays
    // empty, and the next call looks again.
    if (!mainIcon) {
        if (const Handle<Node> icons = MainIconUI::Instance().GetSceneNode()) {
            mainIcon = icons->Find(kMailButton);
        }
    }
    Place({AnchorTarget::Kind::Node, mainIcon}, Pivot::TopLeft, kBesideMail, kMiddleX);
}

void CurrencyUI::Place(const AnchorTarget& target, Pivot side, Vec2 offset, float x) {
    // A window may place the bar before it has first been shown.
    if (!CheckLoadResource()) {
        return;
    }
    // ShowUIByOtherUI may have left the anchor off after pinning the bar, so a new placement has
    // to turn it on again.
    anchor->SetEnabled(true);
    anchor->target = target;
    anchor->side = side;
    anchor->offset = offset;
    container->SetLocalPosition({x, 0, 0});
    // Now, or the frame in which the bar opens would show it where it was.
    anchor->Refresh();
}

// Each widget is switched either on or off, so nothing of the earlier set remains. Asked for arena
// points and power, the bar shows four counters.
void CurrencyUI::ShowOnly(const List<eCurrencyUIContianerType>& counters) {
    for (const auto& [type, widget] : currencyInfoWidgetDict) {
        widget->SetVisible(type == eUICT_Gold || type == eUICT_Diamond || counters.Contains(type));
    }
}

void CurrencyUI::Refresh(eCurrencyUIContianerType counter) {
    // An event may come in before OnInitUICtrl has made the widget; there is then nothing to
    // redraw.
    if (const Ref<CurrencyInfoWidget> widget = currencyInfoWidgetDict.Get(counter)) {
        widget->Refresh();
    }
}

void CurrencyUI::RefreshStamina() {
    Refresh(eUICT_Power);
    Refresh(eUICT_Fatigue);
}

// Matches on the balance rather than on the container type. A currency that no counter shows, such
// as eCT_LendaryPoint, redraws nothing.
void CurrencyUI::OnCurrencyChange(eCurrencyType currency) {
    for (const auto& [type, widget] : currencyInfoWidgetDict) {
        if (widget->Currency() == currency) {
            widget->Refresh();
        }
    }
}

}  // namespace wm
