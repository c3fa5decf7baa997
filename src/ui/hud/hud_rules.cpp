/*
 * Decides window by window what showing or hiding the HUD means. The table kRules ties a window's
 * class name to a function and says whether the script library is asked first. Windows walks the
 * table to collect the windows that exist; Apply finds the line for a window's runtime class, lets
 * a script claim the window where the line allows it, and otherwise runs the function. The
 * functions weigh the HUD's state against conditions such as scene, region or open map, so a shown
 * HUD can still have hidden windows.
 */
#include "ui/hud/hud_rules.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "activities/charge/quick_month_card_ui.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "engine/base/pending.h"
#include "hotupdate/il_object_model.h"
#include "items/currency/currency_ui.h"
#include "pvp/duels/invite_pvp_ui.h"
#include "pvp/gyms/gym_mgr.h"
#include "quests/functions/function_notice_ui.h"
#include "social/broadcast/brocast_ui.h"
#include "ui/framework/ui_mgr.h"
#include "world/field/grass_hint/grass_hint_ui.h"
#include "world/map/map_mgr.h"
#include "world/map/map_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm::HudRules {
namespace {

bool IsSceneMapOpen() {
    return MapUI::Instance().IsVisible();
}

bool HasMiniMap() {
    return MapMgr::Instance().IsMiniMap();
}

bool IsTickerBusy() {
    return BrocastUI::Instance().IsPlay();
}

bool HasInvitation() {
    return InvitePvpUI::Instance().IsHavePvp();
}

void FollowHud(BaseUI& window, bool visible) {
    window.SetVisible(visible);
}

void CurrencyBar(BaseUI& window, bool visible) {
    // While another UI has the bar open, the HUD leaves it alone; otherwise hiding the HUD would
    // take the bar away from that UI.
    if (!CurrencyUI::Instance().IsOpenByOtherUI()) {
        window.SetVisible(visible && !IsSceneMapOpen());
    }
}

void QuestTracker(BaseUI& window, bool visible) {
    window.SetVisible(visible && HasScene() && !IsInClosedRegion() && !IsInHuntingZone());
}

// The HUD neither starts an idle ticker nor cuts a busy one short.
void Ticker(BaseUI& window, bool visible) {
    // Busy with the HUD shown, or idle with it hidden, follows the HUD. The two mixed cases leave
    // the window as it is.
    if (IsTickerBusy() == visible) {
        window.SetVisible(visible);
    }
}

// Ignores the HUD's state: the window is put away even when the HUD is shown.
void NearbyPets(BaseUI& window, bool) {
    window.SetVisible(false);
}

void MainIcons(BaseUI& window, bool visible) {
    window.SetVisible(visible && HasScene() && !IsSceneMapOpen());
}

void Invitation(BaseUI& window, bool visible) {
    // Hiding goes through in any case. Showing needs an invitation, and without one the window is
    // left untouched, not hidden.
    if (!visible || HasInvitation()) {
        window.SetVisible(visible);
    }
}

void MonthCard(BaseUI& window, bool visible) {
    // The script library may stand in with a panel of its own.
    if (auto* panel = dynamic_cast<QuickMonthCardUI*>(&window)) {
        panel->ShowUI(visible);
    } else {
        window.SetVisible(visible);
    }
}

void HuntingPanel(BaseUI& window, bool visible) {
    // The reverse of QuestTracker's zone test: inside a hunting zone this panel may show and the
    // tracker may not.
    window.SetVisible(visible && HasScene() && IsInHuntingZone());
}

void MiniMap(BaseUI& window, bool visible) {
    window.SetVisible(visible && !IsSceneMapOpen() && HasMiniMap());
}

void Shortcuts(BaseUI& window, bool visible) {
    window.SetVisible(visible && !IsInGym());
}

void GrassHint(BaseUI&, bool visible) {
    // The window itself is not switched here. The hint is told the HUD's state, and on showing it
    // is refreshed by the player's position.
    GrassHintUI::Instance().SetMainUIVisible(visible);
    if (visible) {
        GrassHintUI::Instance().RefreshByPlayerPostion();
    }
}

// The notice comes back with the HUD only while a function is left to announce.
void FunctionNotice(BaseUI&, bool visible) {
    FunctionNoticeUI& notice = FunctionNoticeUI::Instance();
    notice.Show(visible && notice.isHaveNextFunction());
}

enum class Scripts : int { NotAsked, AskedFirst };

struct Rule {
    const char* window;
    void (*apply)(BaseUI& window, bool hudVisible);
    Scripts scripts;
};

// The order of the lines is the order in which Windows returns them. Each name must equal the
// TypeName of the window's class, or Apply finds no rule and does nothing.
constexpr Rule kRules[] = {
    {"PlayerHeadUI", FollowHud, Scripts::AskedFirst},
    {"CurrencyUI", CurrencyBar, Scripts::NotAsked},
    {"QuestUI", QuestTracker, Scripts::NotAsked},
    {"BrocastUI", Ticker, Scripts::NotAsked},
    {"NearbyPetUI", NearbyPets, Scripts::NotAsked},
    {"ChatMiniUI", FollowHud, Scripts::AskedFirst},
    {"MainIconUI", MainIcons, Scripts::AskedFirst},
    {"InvitePvpUI", Invitation, Scripts::NotAsked},
    {"QuickMonthCardUI", MonthCard, Scripts::AskedFirst},
    {"HuntingZoneSceneUI", HuntingPanel, Scripts::NotAsked},
    {"MiniMapUI", MiniMap, Scripts::AskedFirst},
    {"ShortcutUI", Shortcuts, Scripts::AskedFirst},
    {"GrassHintUI", GrassHint, Scripts::AskedFirst},
    {"FunctionNoticeUI", FunctionNotice, Scripts::NotAsked},
};

// True means that the script has dealt with the window, and Apply then skips the native rule.
bool IsClaimedByScript(BaseUI& window, bool visible) {
    return ILObjectModel::GetSingleInstance("hotMainSceneUIMgr")
        .GetMethodReturn<bool>("SetVisible", Handle<BaseUI>(&window), visible);
}

// Asked for each HUD window every second, so a window's class is looked up by name only once.
const Rule* RuleOf(const BaseUI& window) {
    static std::unordered_map<std::type_index, const Rule*> known;
    const auto [entry, isNew] = known.try_emplace(typeid(window), nullptr);
    if (isNew) {
        const std::string name = TypeName(typeid(window));
        const auto found = std::ranges::find(kRules, name, &Rule::window);
        // A class without a rule is stored as nullptr, so a failed search is not repeated either.
        entry->second = found == std::end(kRules) ? nullptr : found;
    }
    return entry->second;
}

}  // namespace

List<Handle<BaseUI>> Windows() {
    List<Handle<BaseUI>> windows;
    for (const Rule& rule : kRules) {
        if (const Handle<BaseUI> window = UIMgr::Instance().GetNativeUI(rule.window)) {
            windows.push_back(window);
        }
    }
    return windows;
}

void Apply(BaseUI& window, bool hudVisible) {
    const Rule* rule = RuleOf(window);
    // The order of the tests keeps windows marked NotAsked from ever reaching the script call.
    if (rule && (rule->scripts == Scripts::NotAsked || !IsClaimedByScript(window, hudVisible))) {
        rule->apply(window, hudVisible);
    }
}

bool HasScene() {
    return WalkMgr::Instance().GetSceneConfig() != nullptr;
}

bool IsInClosedRegion() {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    // Without a scene the answer is false, so callers that need a scene must ask HasScene as well.
    return scene && (scene->RegionType == eRegionLogicType::eRLT_Gym ||
                     scene->RegionType == eRegionLogicType::eRLT_Repetiton);
}

bool IsInGym() {
    return GymMgr::Instance().IsInGym();
}

bool IsInHuntingZone() {
    return HuntingZoneMgr::Instance().IsInHuntingZone();
}

}  // namespace wm::HudRules
