#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_config.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/npc_fights.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/stamina.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// A gym visit costs its row's power and counts among its visits of the day, up to the row's most; it fights
// its trainers one after another, each with its whole line-up at the gym's difficulty, with a rest between
// that leaves time to read the result. Beating the last finishes the gym and pays what its row gives, the
// first pass's gifts on top; a lost fight ends the visit. The gym's own windows are the script library's,
// so the GM command `gym ID` also lets one in, at the same price.
namespace wm::sandbox {
namespace {

constexpr double kRestSeconds = 10;
constexpr std::uint32_t kStars = 3;

struct GymRecord {
    static constexpr char kSection[] = "gyms";
    OrderedMap<std::uint32_t, std::uint32_t> finishes;
    OrderedMap<std::uint32_t, std::uint32_t> today;
    std::int64_t day = 0;
};
WM_SANDBOX_SAVED(GymRecord, finishes, today, day);

/// Not saved: a visit ends with the session.
struct Visit {
    std::uint32_t gymId = 0;
    std::uint32_t startTime = 0;
    List<std::uint32_t> beaten;
};

GymRecord& RecordOf(Session& session) {
    return ForToday(RoleOf(session).Section<GymRecord>(), session.Server(), [](GymRecord& stale) {
        // Kept at 0 rather than dropped, so that the next sync names them.
        for (auto& [gymId, visits] : stale.today) {
            visits = 0;
        }
    });
}

Ref<GymConfig> GymRow(Session& session, std::uint32_t gymId) {
    return Table<GymConfig>(session.Server(), "gym").GetConfig(gymId, false);
}

void SendInfo(Session& session) {
    GymRecord& record = RecordOf(session);
    // Every gym visited, finished or not.
    List<std::uint32_t> gyms = record.finishes.Keys();
    for (const auto& [gymId, visits] : record.today) {
        if (!gyms.Contains(gymId)) {
            gyms.push_back(gymId);
        }
    }
    MSG::MsgGymInfoSync sync;
    for (const std::uint32_t gymId : gyms) {
        const auto info = MakeRef<MSG::MsgGymInfo>();
        info->gymId = gymId;
        info->finishCnt = record.finishes.Get(gymId);
        info->todayCnt = record.today.Get(gymId);
        info->isThreeStar = info->finishCnt != 0;
        sync.gymInfo.push_back(info);
    }
    session.Send(MSG_GYM_INFO_SYNC, sync);
}

/// The trainers still to beat, bosses last.
List<std::uint32_t> Trainers(const GymConfig& gym) {
    List<std::uint32_t> trainers = gym.GetNoBossNpcIdList();
    trainers.Append(gym.BossNpc);
    return trainers;
}

/// Pays a pass, the first one's gifts on top, and says what was paid.
Ref<MSG::MsgGymFinishReward> Pay(Session& session, const GymConfig& gym, bool first) {
    const auto reward = MakeRef<MSG::MsgGymFinishReward>();
    reward->gold = gym.GetGold + (first ? gym.FirstGold : 0);
    reward->getExp = gym.GetExp + (first ? gym.FirstExp : 0);
    reward->diamond = first ? gym.FirstDiamond : 0;
    GiveCurrency(session, eCurrencyType::eCT_Gold, reward->gold);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, reward->diamond);
    GiveExp(session, reward->getExp);
    GiveListedItems<MSG::MsgGymFinishRewardItem>(session, reward->rwdItems, gym.ItemId, gym.ItemNumber);
    if (first) {
        GiveListedItems<MSG::MsgGymFinishRewardItem>(session, reward->rwdItems, gym.FirstItems,
                                                     gym.FirstItemNumber);
    }
    return reward;
}

void Finish(Session& session, const GymConfig& gym) {
    const Visit visit = std::exchange(session.State<Visit>(), {});
    GymRecord& record = RecordOf(session);
    const bool first = record.finishes.Get(gym.ID) == 0;
    record.finishes.Set(gym.ID, record.finishes.Get(gym.ID) + 1);
    MSG::MsgGymFinishedSync finished;
    finished.starNumber = kStars;
    finished.finishedRwd = Pay(session, gym, first);
    finished.costTime = session.Server().Now() - visit.startTime;
    session.Send(MSG_GYM_FINISHED_SYNC, finished);
    SendInfo(session);
    CountQuestTargets(session, eQuestTargetType::eQTT_CompleteGym, gym.ID);
}

void FightNext(Session& session);

void OnFought(Session& session, std::uint32_t npcId, ePlayerFightResult outcome) {
    Visit& visit = session.State<Visit>();
    const Ref<GymConfig> gym = GymRow(session, visit.gymId);
    if (!gym) {
        return;
    }
    if (outcome != ePlayerFightResult::ePFR_Win) {
        visit = {};
        session.Send(MSG_GYM_QUIT_RES, MSG::MsgGymQuitRes());
        return;
    }
    visit.beaten.push_back(npcId);
    MSG::MsgGymProcressSync progress;
    progress.gymCfgId = gym->ID;
    progress.progress = static_cast<std::uint32_t>(visit.beaten.Count());
    progress.defeatedNpc = visit.beaten;
    session.Send(MSG_GYM_PROCRESS_SYNC, progress);
    if (visit.beaten.Count() >= Trainers(*gym).Count()) {
        Finish(session, *gym);
        return;
    }
    session.After(kRestSeconds, FightNext);
}

void FightNext(Session& session) {
    const Visit& visit = session.State<Visit>();
    const Ref<GymConfig> gym = GymRow(session, visit.gymId);
    if (!gym) {
        return;
    }
    const std::uint32_t next =
        Trainers(*gym).Find([&](std::uint32_t npc) { return !visit.beaten.Contains(npc); });
    const bool fights = StartNpcBattle(
        session, next, NpcLineUp(session, next, static_cast<std::uint32_t>(gym->Difficulty)),
        [next](Session& later, ePlayerFightResult outcome) { OnFought(later, next, outcome); });
    // A trainer with no pets, or a team that cannot fight, ends the visit rather than leave it hanging.
    if (!fights && !IsInBattle(session)) {
        session.State<Visit>() = {};
        session.Send(MSG_GYM_QUIT_RES, MSG::MsgGymQuitRes());
    }
}

bool IsTodayFull(Session& session, const GymConfig& gym) {
    return gym.DayMaxCnt != 0 && RecordOf(session).today.Get(gym.ID) >= gym.DayMaxCnt;
}

/// Counts the visit among today's once its power is paid.
bool PayEntry(Session& session, const GymConfig& gym) {
    if (IsTodayFull(session, gym) || !TakeStamina(session, Stamina::Power, gym.CostPower)) {
        return false;
    }
    GymRecord& record = RecordOf(session);
    record.today.Set(gym.ID, record.today.Get(gym.ID) + 1);
    SendInfo(session);
    return true;
}

void Enter(Session& session, std::uint32_t gymId) {
    const Ref<GymConfig> gym = GymRow(session, gymId);
    if (!gym || session.State<Visit>().gymId != 0 || !PayEntry(session, *gym)) {
        return;
    }
    session.State<Visit>() = {gymId, session.Server().Now(), {}};
    MSG::MsgGymEnterRes reply;
    reply.gymId = gymId;
    session.Send(MSG_GYM_ENTER_RES, reply);
    CountOpeningWeek(session, eOpenServAtyType::eOSAT_Gym);
    session.After(kRestSeconds, FightNext);
}

void OnEnter(Session& session, const MSG::MsgGymEnterReq& request) {
    Enter(session, request.gymId);
}

void OnQuit(Session& session, const MSG::MsgGymQuitReq&) {
    session.State<Visit>() = {};
    session.Send(MSG_GYM_QUIT_RES, MSG::MsgGymQuitRes());
}

/// "gym ID"
void EnterCommand(Session& session, const GmArguments& arguments) {
    Enter(session, arguments.Number(0));
}

void OnEnterWorld(Session& session) {
    SendInfo(session);
    // Today's visits start again at midnight, also for whoever plays through it.
    AtEveryMidnight(session, SendInfo);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
WM_SANDBOX_HANDLER(MSG_GYM_ENTER_REQ, OnEnter);
WM_SANDBOX_HANDLER(MSG_GYM_QUIT_REQ, OnQuit);
WM_SANDBOX_GM(gym, EnterCommand);

}  // namespace
}  // namespace wm::sandbox
