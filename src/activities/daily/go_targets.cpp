/*
 * Turns a target into an opened window through one table, indexed by the target's enum value. A
 * route holds an optional unlock test, an opener and, for script library targets, the name to
 * report. Go runs the test, then the opener, and logs the name if the library could not serve it.
 * The openers of built-in windows answer true, so the report concerns library targets only.
 */
#include "activities/daily/go_targets.h"

#include <array>
#include <optional>
#include <set>
#include <string>

#include "activities/hunting/hunting_zone_ui.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_ui.h"
#include "engine/base/log.h"
#include "items/currency/buy_gold_ui.h"
#include "items/stamina/power_windows.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "pets/info/pet_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/cross_league/cross_serv_pvp_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "runes/tower/rune_tower_ui.h"
#include "social/friends/friend_ui.h"
#include "ui/framework/base_ui.h"
#include "world/npc/challenge/world_npc_new_ui.h"

namespace wm::GoTargets {
namespace {

using enum eFunctionTokenType;
using enum ePetUITabType;

/// What opens a target; the library's targets answer false when the library lacks them.
using Opener = bool (*)();

// No `check` means the target opens without an unlock test. An empty `libraryType` means that a
// failed opener is not reported.
struct Route {
    std::optional<eFunctionTokenType> check;
    Opener open;
    /// The library's name for the target, for the report when it is missing.
    std::string_view libraryType;
};

// The tab is a template argument because an Opener is a plain function pointer without parameters;
// each tab gets a function of its own to put in the table.
template <ePetUITabType Tab>
bool ShowPetTab() {
    PetNewUI::Instance().ShowUIByTabType(Tab);
    return true;
}

template <class Window>
bool ShowWindow() {
    Window::Instance().SetVisible(true);
    return true;
}

bool ShowNpcChallenges() {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    return true;
}

// Each name serves both the lookup in its opener and the report in its route, so sharing the
// constant keeps the two in step.
constexpr std::string_view kAttrTrial = "AttrTrialUI";
constexpr std::string_view kHonorPvp = "HonorPvpUI";
constexpr std::string_view kForest = "ForestBattleUI";
constexpr std::string_view kExpedition = "FixManager";

// This target is taken as a BaseUI and shown directly, where the other library targets have a
// method invoked by name. False when the library gives no such window.
bool ShowAttrTrialWindow() {
    const Ref<BaseUI> window = ILObjectModel::GetSingleInstance<BaseUI>(kAttrTrial);
    if (window) {
        window->SetVisible(true);
    }
    return static_cast<bool>(window);
}

bool ShowHonorPvp() {
    return ILObjectModel::GetSingleInstance(kHonorPvp).Invoke("Show");
}

bool ShowForest() {
    return ILObjectModel::GetSingleInstance(kForest).Invoke("Show");
}

// The method is told which function to open for, as an int; it is the same one that the route's
// check tests.
bool OpenExpedition() {
    return ILObjectModel::GetSingleInstance(kExpedition)
        .Invoke("OpenUIByFunctionTokenType", static_cast<int>(eFTT_TrainChallenge));
}

bool ShowSecretStore() {
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    return true;
}

bool ShowFriends() {
    FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
    return true;
}

bool ShowHunting() {
    HuntingZoneUI::ShowUI();
    return true;
}

// The boat has no window of its own; the test's reminder is all there is.
bool OpenNothing() {
    return true;
}

// Boat has the value 21, which makes 22 routes. A target added after Boat needs this line changed,
// and each new target needs its row at the same position: a row short at the end would still
// compile and leave a null opener.
constexpr std::size_t kTargetCount = static_cast<std::size_t>(eGoTarget::Boat) + 1;

// By `eGoTarget`, in its order.
constexpr std::array<Route, kTargetCount> kRoutes = {{
    {eFTT_FightNpc, ShowNpcChallenges},
    {std::nullopt, ShowPetTab<ePUITT_BaseInfo>},
    {eFTT_PetReinforce, ShowPetTab<ePUITT_Star>},
    {eFTT_PetDegree, ShowPetTab<ePUITT_Degree>},
    {eFTT_Train, ShowPetTab<ePUITT_Train>},
    {eFTT_Intimacy, ShowPetTab<ePUITT_Intimacy>},
    {eFTT_RuneReinforce, ShowPetTab<ePUITT_Rune>},
    {eFTT_RuneTower, ShowWindow<RuneTowerUI>},
    {eFTT_ArenaLeague, ShowWindow<ArenaNewUI>},
    {eFTT_PvpLeague, ShowWindow<PvpLeagueUI>},
    {eFTT_CrossServPvp, ShowWindow<CrossServPvpUI>},
    {eFTT_HonorPvp, ShowHonorPvp, kHonorPvp},
    {eFTT_Forest, ShowForest, kForest},
    {eFTT_TrainChallenge, OpenExpedition, kExpedition},
    {eFTT_AttrConquest, ShowAttrTrialWindow, kAttrTrial},
    {eFTT_LotteryEgg, ShowWindow<LotteryEggUI>},
    {std::nullopt, ShowWindow<BuyPowerUI>},
    {std::nullopt, ShowWindow<BuyGoldUI>},
    {std::nullopt, ShowSecretStore},
    {eFTT_Friend, ShowFriends},
    {eFTT_Hunter, ShowHunting},
    {eFTT_Boat, OpenNothing},
}};

}  // namespace

bool CheckFuncIsOpen(eFunctionTokenType function) {
    return FunctionTokenTool::CheckFuncIsOpen(function);
}

// The set is never destroyed, so a call during program exit still finds it. The transparent
// comparison lets a string_view be looked up without building a string first.
void ReportMissing(std::string_view target) {
    static auto& reported = *new std::set<std::string, std::less<>>;
    if (!reported.contains(target)) {
        reported.emplace(target);
        Log::Info("The script library has no {0}", target);
    }
}

// The unlock test comes first, so a locked function neither reaches the library nor gets reported
// as missing.
void ShowLibrary(eFunctionTokenType function, std::string_view type) {
    if (CheckFuncIsOpen(function)) {
        CallLibrary(type, "Show");
    }
}

// BuyGold is index 17 and has no check, so its window opens at once. Forest is index 12: if its
// function is open but the library call fails, "ForestBattleUI" is logged and the result is false.
// False alone does not tell a caller whether the target was locked or missing.
bool Go(eGoTarget target) {
    const Route& route = kRoutes[static_cast<std::size_t>(target)];
    if (route.check && !CheckFuncIsOpen(*route.check)) {
        return false;
    }
    const bool opened = route.open();
    if (!opened && !route.libraryType.empty()) {
        ReportMissing(route.libraryType);
    }
    return opened;
}

}  // namespace wm::GoTargets
