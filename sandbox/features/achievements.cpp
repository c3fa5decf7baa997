// Kinds count what the role does; a step pays once when its kind's count reaches it, and adds its points,
// which open the point chests. The pet-count kinds are counted over the team alone.
#include "sandbox/features/achievements.h"

#include <algorithm>

#include "protocol/activity/achievement.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/task_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

using enum eAchievementType;

constexpr std::uint32_t kTaken = 1;

// One role's record, kept as a section of the role. Steps and chests are remembered by their row
// ids, which is what keeps each from paying twice.
struct Achievements {
    static constexpr char kSection[] = "achievements";
    // Keyed by the number of the kind. Progress in the pet-count kinds is not read from here but
    // worked out from the team.
    OrderedMap<std::uint32_t, std::uint32_t> counts;
    List<std::uint32_t> claimed;
    // A running total that claims add to. Opening a chest compares against it and does not spend
    // it.
    std::uint32_t points = 0;
    List<std::uint32_t> chests;
};
WM_SANDBOX_SAVED(Achievements, counts, claimed, points, chests);

Achievements& AchievementsOf(Session& session) {
    return RoleOf(session).Section<Achievements>();
}

// Counts hatched team pets whose level, star or degree, as the kind chooses, is no lower than the
// condition. Levels 12, 30 and 41 against a condition of 30 give 2.
std::uint32_t TeamPetsAtLeast(Session& session, eAchievementType type, std::uint32_t condition) {
    std::uint32_t count = 0;
    for (const Ref<MSG::MsgPetInfo>& pet : TeamOf(session)) {
        const std::uint32_t grown = type == eAT_PetLv       ? pet->level
                                    : type == eAT_PetStar   ? pet->star
                                    : type == eAT_PetDegree ? pet->degree
                                                            : 0;
        count += !pet->isEgg && grown >= condition ? 1 : 0;
    }
    return count;
}

// How far the role is towards a step, to be compared with the step's `Progress`. For the pet kinds
// `Condition` is the bar each pet must clear and the result can fall when the team changes; for
// the others `Condition` plays no part and the stored count is the answer.
std::uint32_t ProgressOf(Session& session, const AchievementConfig& step) {
    switch (step.Action) {
        case eAT_PetLv:
        case eAT_PetDegree:
        case eAT_PetStar:
        case eAT_PetTrain:
            return TeamPetsAtLeast(session, step.Action, step.Condition);
        default:
            return AchievementsOf(session).counts.Get(static_cast<std::uint32_t>(step.Action));
    }
}

// Sends the whole map, not just the kind that changed, so callers need not say what they touched.
void SendCounts(Session& session) {
    MSG::AchievementActionInfoSync sync;
    for (const auto& [kind, count] : AchievementsOf(session).counts) {
        const auto info = MakeRef<MSG::AchievementActionInfo>();
        info->action = kind;
        info->progress = count;
        sync.actionInfos.push_back(info);
    }
    session.Send(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, sync);
}

// Takes the ids to send: all claimed steps on entering the world, but only the new one after a
// claim.
void SendClaimed(Session& session, const List<std::uint32_t>& ids) {
    MSG::AchievementRewardInfoSync sync;
    for (const std::uint32_t id : ids) {
        const auto info = MakeRef<MSG::AchievementRewardInfo>();
        info->id = id;
        info->isGetReward = kTaken;
        sync.rewardInfos.push_back(info);
    }
    session.Send(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, sync);
}

void SendPoints(Session& session) {
    const Achievements& achievements = AchievementsOf(session);
    MSG::MsgAchievementBoxRwdSync sync;
    sync.achievePoint = achievements.points;
    sync.getBoxCfgId = achievements.chests;
    session.Send(MSG_ACHIEVEMENT_BOXRWD_SYNC, sync);
}

void OnEnterWorld(Session& session) {
    SendCounts(session);
    SendClaimed(session, AchievementsOf(session).claimed);
    SendPoints(session);
}

void OnGetReward(Session& session, const MSG::AchievementGetRewardReq& request) {
    Achievements& achievements = AchievementsOf(session);
    const Ref<AchievementConfig> step =
        Table<AchievementConfig>(session.Server(), "Achievement").GetConfig(request.id, false);
    // An unknown id, a step already claimed and one not yet reached all end here, with no reply
    // and nothing changed. Progress is worked out on the server at this moment, so a pet step
    // needs its pets in the team when it is claimed.
    if (!step || achievements.claimed.Contains(step->ID) || ProgressOf(session, *step) < step->Progress) {
        return;
    }
    // Written down before the payment, so a repeated request stops at the check above.
    achievements.claimed.push_back(step->ID);
    achievements.points += step->AchievePoint;
    PayQuietly(session, {.exp = step->GetExp,
                         .gold = step->GoldReward,
                         .diamond = step->DiamondReward,
                         .itemIds = step->ItemId,
                         .itemNumbers = step->ItemNumber});
    MSG::AchievementGetRewardRes reply;
    reply.id = step->ID;
    session.Send(MSG_ACHIEVEMENT_GET_REWARD_RES, reply);
    SendClaimed(session, {step->ID});
    SendPoints(session);
}

void OnGetChest(Session& session, const MSG::MsgAchievementGetBoxReq& request) {
    Achievements& achievements = AchievementsOf(session);
    const Ref<AchievementBoxConfig> chest =
        Table<AchievementBoxConfig>(session.Server(), "AchievementBox").GetConfig(request.getBoxCfgId, false);
    // Points are a threshold, not a price: with 50 points, chests that need 20 and 50 can both be
    // opened, each once.
    if (!chest || achievements.chests.Contains(chest->ID) || achievements.points < chest->NeedAchievePoint) {
        return;
    }
    achievements.chests.push_back(chest->ID);
    PayQuietly(session, TaskRewardOf(chest->rwdConfigMgr));
    MSG::MsgAchievementGetBoxRes reply;
    reply.getBoxCfgId = chest->ID;
    session.Send(MSG_ACHIEVEMENT_GETBOX_RES, reply);
    SendPoints(session);
}

/// setachieve KIND COUNT
void SetAchieveCommand(Session& session, const GmArguments& arguments) {
    // Replaces the count instead of adding, so it can also lower it. Steps already claimed stay
    // claimed.
    AchievementsOf(session).counts.Set(arguments.Number(0), arguments.Number(1));
    SendCounts(session);
}

/// setpoints POINTS
void SetPointsCommand(Session& session, const GmArguments& arguments) {
    // Leaves claimed steps and opened chests as they are, so lowering the points does not close a
    // chest again.
    AchievementsOf(session).points = arguments.Number(0);
    SendPoints(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_ACHIEVEMENT_GET_REWARD_REQ, OnGetReward);
WM_SANDBOX_HANDLER(MSG_ACHIEVEMENT_GETBOX_REQ, OnGetChest);
WM_SANDBOX_GM(setachieve, SetAchieveCommand);
WM_SANDBOX_GM(setpoints, SetPointsCommand);

}  // namespace

// The addition is to the stored count, and the client is then sent every count.
void CountAchievement(Session& session, eAchievementType type, std::uint32_t amount) {
    AchievementsOf(session).counts[static_cast<std::uint32_t>(type)] += amount;
    SendCounts(session);
    // Arena counts also feed two kinds of the opening week, both by the same amount.
    if (type == eAT_Arena) {
        CountOpeningWeek(session, eOpenServAtyType::eOSAT_Area, amount);
        CountOpeningWeek(session, eOpenServAtyType::eOSAT_AreaTotalWin, amount);
    }
}

// Only ever raises the count. If 12 is stored, a standing of 9 or 12 changes nothing and sends
// nothing, while 15 is stored and sent. Use it for totals the caller already knows, where adding
// would count the same things twice.
void ReachAchievement(Session& session, eAchievementType type, std::uint32_t standing) {
    std::uint32_t& count = AchievementsOf(session).counts[static_cast<std::uint32_t>(type)];
    if (standing > count) {
        count = standing;
        SendCounts(session);
    }
}

}  // namespace wm::sandbox
