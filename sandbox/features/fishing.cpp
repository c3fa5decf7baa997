/*
 * Runs a cast as a small state machine in the session: OnCast moves Idle to Cast, a timer moves it
 * on to Bitten, and a pull, a second timer or leaving the scene brings it back to Idle. The rod's
 * kind and the count of catches are saved with the role instead, so the turns of the catches carry
 * on from one cast to the next. The timers are not cancelled; they carry the number of their cast
 * and do nothing when the state has moved on.
 */
#include "protocol/activity/common_reward.pb.h"
#include "protocol/pets/item_number.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/world/fishing.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/rewards.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/areas/area_config.h"

// A cast bites after a few seconds and gets away if it is not pulled soon after. A pull before the bite
// catches nothing; after it, the catches take turns: something washed up, then a fight with a pet of the bank
// that bites on the rod in use.
namespace wm::sandbox {
namespace {

constexpr auto kFishingRod = static_cast<eItemType>(11008);
constexpr double kBiteSeconds = 3;
constexpr double kGetAwaySeconds = 6;
constexpr std::uint32_t kWashedUp = 100000;
constexpr std::uint32_t kShownFlying = 2;
constexpr std::uint32_t kFishLevel = 4;

struct Rod {
    static constexpr char kSection[] = "fishing";
    std::uint32_t kind = 1;
    std::uint32_t catches = 0;
};
WM_SANDBOX_SAVED(Rod, kind, catches);

// Its own reading of the bank table, which leaves the client's tables alone.
struct Bank : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, SceneId, AreaId); }

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    std::uint32_t AreaId = 0;
};

Ref<Bank> FindBank(Session& session, std::uint32_t id) {
    return Table<Bank>(session.Server(), "scene/fisharea").GetConfig(id, false);
}

enum class Line : int { Idle, Cast, Bitten };

struct Cast {
    Line line = Line::Idle;
    std::uint32_t bankId = 0;
    // Goes up by one with each accepted cast and is kept when the line goes idle, so a late timer
    // can tell its own cast from a newer one.
    int number = 0;
};

Rod& RodOf(Session& session) {
    return RoleOf(session).Section<Rod>();
}

void SendRod(Session& session) {
    MSG::MsgFishInfoSync sync;
    sync.selectRodParam = RodOf(session).kind;
    session.Send(MSG_FISH_INFO_SYNC, sync);
}

// Param1 of the rod item is the kind that FishOf compares with RodParam, so using another rod
// changes which pets bite from then on.
bool UseRod(Session& session, const ItemConfig& rod, const MSG::MsgUseItemReq&, MSG::MsgItemUseResult&) {
    RodOf(session).kind = static_cast<std::uint32_t>(rod.Param1);
    SendRod(session);
    return true;
}

// The first of the bank's pets that bites on the rod.
std::uint32_t FishOf(Session& session, const Bank& bank) {
    for (const Ref<PetAreaPetConfig>& pet :
         Table<PetAreaPetConfig>(session.Server(), "scene/petareapet").config.Values()) {
        if (pet->SceneId == bank.SceneId && pet->Area == bank.AreaId &&
            pet->RodParam == RodOf(session).kind) {
            return pet->PetId;
        }
    }
    // No pet of this scene and area bites on the rod; OnPull takes 0 as no battle to start.
    return 0;
}

void OnCast(Session& session, const MSG::MsgSceneFishReq& request) {
    const Ref<Bank> bank = FindBank(session, request.fishCfgId);
    Cast& cast = session.State<Cast>();
    // A cast at an unknown bank, at a bank of another scene or with a line already out is dropped
    // without a reply.
    if (!bank || static_cast<int>(bank->SceneId) != PlaceOf(session).sceneId || cast.line != Line::Idle) {
        return;
    }
    cast = {Line::Cast, bank->ID, cast.number + 1};
    MSG::MsgSceneFishRes reply;
    reply.fishCfgId = bank->ID;
    session.Send(MSG_SCENE_FISH_RES, reply);
    // Only the number is captured, and the state is looked up again when the timer fires. Cast at
    // 0 s, pull at 1 s and cast again at 2 s: the first timer fires at 3 s, finds number 2 instead
    // of 1 and stops. Without the number the second line would bite after one second.
    session.After(kBiteSeconds, [number = cast.number](Session& later) {
        Cast& now = later.State<Cast>();
        if (now.number != number || now.line != Line::Cast) {
            return;
        }
        now.line = Line::Bitten;
        later.Send(MSG_SCENE_FISH_HOOK_SYNC, MSG::MsgSceneFishHookSync());
        // This time runs from the bite, not from the cast: a line cast at 0 s bites at 3 s and is
        // lost at 9 s.
        later.After(kGetAwaySeconds, [number](Session& last) {
            Cast& then = last.State<Cast>();
            if (then.number == number && then.line == Line::Bitten) {
                then.line = Line::Idle;
                last.Send(MSG_SCENE_FISH_TIMEPASSED_SYNC, MSG::MsgSceneFishTimePassedSync());
            }
        });
    });
}

// The pull's reply says only whether something bit; what was landed is shown like any reward.
void LandWashedUp(Session& session) {
    MSG::MsgCommonRewardInfoSync notice;
    notice.showType = kShownFlying;
    const auto landed = MakeRef<MSG::MsgItemNumberInfo>();
    landed->itemId = kWashedUp;
    landed->itemNumber = 1;
    notice.numberInfo.push_back(landed);
    GrantRewards(session, notice);
}

void OnPull(Session& session, const MSG::MsgSceneFishActionReq&) {
    Cast& cast = session.State<Cast>();
    if (cast.line == Line::Idle) {
        return;
    }
    MSG::MsgSceneFishActionRes reply;
    const bool isBitten = cast.line == Line::Bitten;
    cast.line = Line::Idle;
    // The && keeps an early pull from counting as a catch. The count is read before it goes up, so
    // 0 and 2 give the washed-up item, 1 and 3 a fight.
    const bool isFight = isBitten && RodOf(session).catches++ % 2 == 1;
    reply.isNoThing = !isBitten;
    reply.isFight = isFight;
    if (isBitten && !isFight) {
        reply.itemId = kWashedUp;
    }
    session.Send(MSG_SCENE_FISH_ACTION_RES, reply);
    if (reply.itemId != 0) {
        LandWashedUp(session);
    }
    const Ref<Bank> bank = FindBank(session, cast.bankId);
    if (isFight && bank && FishOf(session, *bank) != 0) {
        StartWildBattle(session, FishOf(session, *bank), kFishLevel);
    }
}

void ReelIn(Session& session) {
    // Timers still pending find the line idle and end without a message.
    session.State<Cast>().line = Line::Idle;
}

[[maybe_unused]] const bool kUsesRod = RegisterItemUse(kFishingRod, UseRod, true);
WM_SANDBOX_HOOK(BeforeEnterWorld, SendRod);
WM_SANDBOX_HOOK(LeavingScene, ReelIn);
WM_SANDBOX_HANDLER(MSG_SCENE_FISH_REQ, OnCast);
WM_SANDBOX_HANDLER(MSG_SCENE_FISH_ACTION_REQ, OnPull);

}  // namespace
}  // namespace wm::sandbox
