/*
 * Turns the kind of a seven-day task into the place the player is sent to. Handle first looks for
 * a shared target in TargetOf and, finding one, leaves the rest to GoTargets. Kinds without one
 * pass through CheckOf, which may name a function that has to be open, and then through Go, which
 * picks a window, a walk or a message. The answer of the step that ended the path goes back to the
 * caller, and nothing is kept between calls.
 */
#include "activities/events/seven_day/open_serv_go_button_handle.h"
#include "activities/activity_type.h"

#include "activities/daily/go_targets.h"
#include "activities/events/open_serv/open_serv_config.h"
#include "activities/vip/vip_tools.h"
#include "activities/window/activity_ui.h"
#include "config/msg_cfg_tool.h"
#include "pets/info/pet_new_ui.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/gyms/gym_config.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "quests/windows/quest_info_ui.h"
#include "social/share/share_ui.h"
#include "ui/boxes/hints_ui.h"
#include "world/movement/auto_walk_mgr.h"

namespace wm {
namespace {

using enum eOpenServAtyType;
using enum eFunctionTokenType;

// Scene and position belong together: the walk takes the position as a place in this scene, so a
// change to one needs a look at the other.
constexpr int kEggSceneId = 302;
constexpr Vec3 kEggPosition{36.16F, 0.715F, 142.04F};

// Answers true so that a case in Go can open the tab and report success in one statement;
// ShowQuestTab does the same.
bool ShowPetTab(ePetUITabType tab) {
    PetNewUI::Instance().ShowUIByTabType(tab);
    return true;
}

bool ShowQuestTab(eQuestInfoUITabType tab) {
    QuestInfoUI::Instance().ShowUIByTabType(tab);
    return true;
}

// An id without a gym row gives false, with no walk and no message.
bool WalkToGym(std::uint32_t gymId) {
    const Ref<GymConfig> gym = GymConfigMgr::Instance().GetConfig(gymId);
    if (!gym) {
        return false;
    }
    AutoWalkMgr::Instance().WalkToScenePos(static_cast<int>(gym->SceneId), gym->Position);
    return true;
}

// The message id is built from the number of the kind, so a kind numbered 7 looks up
// OpenServGotoDesc7. Renumbering the enum would pair kinds with other texts. The answer is false
// because no destination opens.
bool Unrouted(eOpenServAtyType kind) {
    HintsUI::Instance().ShowByMsgId(Format("OpenServGotoDesc{0}", static_cast<int>(kind)));
    return false;
}

// The function that a kind needs, or none.
std::optional<eFunctionTokenType> CheckOf(eOpenServAtyType kind) {
    // No kind named here appears in TargetOf, and it has to stay that way: Handle asks TargetOf
    // first and would never reach this check for a kind found there.
    switch (kind) {
        case eOSAT_PetAddStar:
            return eFTT_PetReinforce;
        case eOSAT_PetEvolute:
            return eFTT_PetEvolution;
        case eOSAT_PvpLeague:
        case eOSAT_PvpLeagueContinueWin:
        case eOSAT_PvpLeagueTotalWin:
            return eFTT_PvpLeague;
        case eOSAT_FinishAllDailyQuest:
            return eFTT_DailyQuest;
        case eOSAT_InviteFriend:
            return eFTT_Activity;
        default:
            return std::nullopt;
    }
}

std::optional<eGoTarget> TargetOf(eOpenServAtyType kind) {
    // A kind listed here bypasses both CheckOf and Go, so a case for it in either of them would
    // have no effect. Several kinds may share one target, as the three arena kinds do.
    switch (kind) {
        case eOSAT_PetLv:
            return eGoTarget::PetBaseInfo;
        case eOSAT_GoHunting:
            return eGoTarget::Hunting;
        case eOSAT_GoShip:
            return eGoTarget::Boat;
        case eOSAT_Area:
        case eOSAT_AreaContinueWin:
        case eOSAT_AreaTotalWin:
            return eGoTarget::Arena;
        case eOSAT_CostDiamond:
        case eOSAT_CostGold:
            return eGoTarget::SecretStore;
        case eOSAT_DrawLottery:
            return eGoTarget::LotteryEgg;
        case eOSAT_BuyPower:
            return eGoTarget::BuyPower;
        case eOSAT_BuyGold:
            return eGoTarget::BuyGold;
        case eOSAT_FriendAdd:
        case eOSAT_FriendGivePower:
            return eGoTarget::Friends;
        case eOSAT_RuneTowerNumber:
        case eOSAT_RuneTowerLayer:
            return eGoTarget::RuneTower;
        case eOSAT_FightNpc:
            return eGoTarget::NpcChallenges;
        case eOSAT_PetExpedition:
        case eOSAT_PetExpeditionLayer:
            return eGoTarget::Expedition;
        case eOSAT_AttrConquest:
            return eGoTarget::AttrTrialWindow;
        case eOSAT_Forest:
            return eGoTarget::Forest;
        case eOSAT_PetDegree:
            return eGoTarget::PetDegree;
        case eOSAT_PetStar:
            return eGoTarget::PetStar;
        case eOSAT_PetTrain:
            return eGoTarget::PetTrain;
        case eOSAT_PetIntimacy:
            return eGoTarget::PetIntimacy;
        case eOSAT_CrossLeague:
            return eGoTarget::CrossLeague;
        case eOSAT_HonorLeague:
            return eGoTarget::HonorLeague;
        // No target is not a failure: Handle goes on to the function check and to Go.
        default:
            return std::nullopt;
    }
}

bool Go(const OpenServAtyRewardConfig& row) {
    switch (row.AtyType) {
        case eOSAT_PlayerLv:
        case eOSAT_FinishQuest:
        case eOSAT_BranchQuestNumber:
            return ShowQuestTab(eQuestInfoUITabType::eQIUITT_Main);
        case eOSAT_PetAddStar:
            return ShowPetTab(ePetUITabType::ePUITT_Reinforce);
        case eOSAT_PetEvolute:
            return ShowPetTab(ePetUITabType::ePUITT_BaseInfo);
        // The first week sends the league's tasks to the arena window, where the others open the league's.
        case eOSAT_PvpLeague:
        case eOSAT_PvpLeagueContinueWin:
        case eOSAT_PvpLeagueTotalWin:
            ArenaNewUI::Instance().SetVisible(true);
            return true;
        case eOSAT_Gym:
        case eOSAT_GymStar:
            // Param1 is a gym id for these two kinds. Its meaning hangs on AtyType: shop rows keep
            // a diamond price or a charge id in the same field.
            return WalkToGym(row.Param1);
        case eOSAT_PayCurrency:
            VipBuyUITool::ShowCharge();
            return true;
        case eOSAT_FinishAllDailyQuest:
            return ShowQuestTab(eQuestInfoUITabType::eQIUITT_Daily);
        case eOSAT_InviteFriend:
            ActivityUI::Instance().ShowUIByTabType(eActivityType::eATT_InviteFriend);
            return true;
        case eOSAT_ShareGame:
            ShareUI::Instance().ShowWithRandomIndex();
            return true;
        case eOSAT_EggGet:
            AutoWalkMgr::Instance().WalkToScenePos(kEggSceneId, kEggPosition);
            return true;
        case eOSAT_EvolveTrail:
            return true;
        case eOSAT_FightPower:
            HintsUI::Instance().ShowString(MsgCfgTool::GetMsgByMsgId("OpenServAtyGoButtonHandle_0"));
            return true;
        default:
            // A kind with a case in neither TargetOf nor this switch ends here, so a new kind
            // needs one in exactly one of the two.
            return Unrouted(row.AtyType);
    }
}

}  // namespace

bool OpenServAtyGoButtonHandle::isOpenSysFunc(eFunctionTokenType function) {
    return FunctionTokenTool::CheckFuncIsOpen(function);
}

bool OpenServAtyGoButtonHandle::Handle(const OpenServAtyRewardConfig& row) {
    // Without the script library its windows and modes are simply absent here: nothing opens, nothing is
    // said.
    if (const std::optional<eGoTarget> target = TargetOf(row.AtyType)) {
        return GoTargets::Go(*target);
    }
    const std::optional<eFunctionTokenType> check = CheckOf(row.AtyType);
    if (check && !isOpenSysFunc(*check)) {
        return false;
    }
    // Only kinds without a shared target get this far, and a function that CheckOf named for them
    // has been found open.
    return Go(row);
}

}  // namespace wm
