/*
 * Turns two fixed tables of window names into lists of handles, and keeps the names in lower case
 * for matching against bundle names. `Init` has to run before the lists or the name check are of
 * use. The load counter and the loaded flag are only kept here; the code that does the loading
 * sets them.
 */
#include "ui/ui_init_mgr.h"

#include <span>

#include "hotupdate/hot_app.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

constexpr const char* kPreLoadWindows[] = {
    "NoticeUI", "WaitingUI", "HalvorLoginUI", "SystemTipsUI", "GuideUI",          "TimeCountUI", "MiniMapUI",
    "MapUI",    "LineUpUI",  "LoginUI",       "MailUI",       "FunctionNoticeUI", "HintsUI",
};

// The HUD comes first: a stage switch waits for the first thirteen.
constexpr const char* kEnterGameWindows[] = {
    "InvitePvpUI",
    "CurrencyUI",
    "ShortcutUI",
    "HuntingZoneSceneUI",
    "MainIconUI",
    "QuestUI",
    "PlayerHeadUI",
    "ChatMiniUI",
    "NearbyPetUI",
    "BrocastUI",
    "QuickMonthCardUI",
    "GrassHintUI",
    "FightPowerTipUI",
    "ActivityUI",
    "RewardFlyUI",
    "SweepGainApproachUI",
    "PetNewUI",
    "QuestInfoUI",
    "SelectMutilItemsUI",
    "SevenDayActivityUI",
    "BuyItemSuccessUI",
    "ChallengeEnterUI",
    "BuyArenaInviteUI",
    "BuyFatigueUI",
    "PetInfoUI",
    "CommonPvpRankUI",
    "RankGeneralUI",
    "ChooseRewardUI",
    "RewardUI",
    "ScenePetTalkUI",
    "SelectRoleUI",
    "ChangeNameUI",
    "RedeemCodeUI",
    "SelectHeadImageUI",
    "StoreUI",
    "WorldNpcNewUI",
    "FightPetDeathSelectUI",
    "FightUI",
    "FightWaitingUI",
    "FriendUI",
    "ProxyPlayerHeadUI",
    "MessageBoxUI",
    "MessageBox2UI",
    "NpcTalkUI",
    "FightHuntingUI",
    "HuntingZoneUI",
    "BuyGoldUI",
    "BuyPowerUI",
    "PlayerChangeLvUI",
    "ProxyPlayerPetUI",
    "ProxyPlayerNewInfoUI",
    "PvpLeagueMatchUI",
    "PvpLeagueMatchWaitingUI",
    "PvpLeagueRuleUI",
    "Share2UI",
    "CommonRuleUI",
    "PopupAttrUI",
    "HuntingZoneCatchUI",
};

List<Handle<BaseUI>> CreateWindows(std::span<const char* const> names, List<std::string>& lowerCaseNames) {
    List<Handle<BaseUI>> windows;
    for (const char* name : names) {
        // An empty handle is added too. Leaving it out would shift the later windows, and the
        // order of the second table matters.
        windows.push_back(UIMgr::Instance().GetNativeUI(name));
        lowerCaseNames.push_back(ToLower(name));
    }
    return windows;
}

}  // namespace

void UIInitMgr::Init() {
    // A second run would add every name to `uiNameList` again.
    if (isInited) {
        return;
    }
    preLoadUIList = CreateWindows(kPreLoadWindows, uiNameList);
    enterGameLoadUIList = CreateWindows(kEnterGameWindows, uiNameList);
    isInited = true;
}

bool UIInitMgr::IsInitUIAllLoaded() const {
    // The flag alone is not enough, as the script library's windows finish loading separately.
    return isInitUIAllLoaded && HotApp::IsUILoadFinished();
}

bool UIInitMgr::IsContainUIName(std::string_view assetName) const {
    // The name must already be in lower case: one that ends in "UI" fails here. After that a match
    // anywhere will do, so "trvxloginui" is accepted because it contains "loginui".
    return assetName.ends_with("ui") &&
           uiNameList.Any([assetName](const std::string& name) { return Contains(assetName, name); });
}

}  // namespace wm
