/*
 * Keeps a role's monthly sign-in count and pays for each sign and for each chest it unlocks. The
 * handlers reach the saved record through SignsOf, which first swaps a record from another month
 * for an empty one, so neither count nor chests carry over. OnSign and OnGetBox check, change the
 * record, pay and reply; then, whether the request was granted or not, they send the full state
 * again, so the client ends up with the server's view.
 */
#include <chrono>

#include "activities/welfare/daily_sign_config.h"
#include "protocol/activity/daily_sign.pb.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/welfare_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// One sign a day, by the server's clock; the count starts again each calendar month, and so do the chests.
// A sign pays the row of its count, doubled from the row's VIP level.
namespace wm::sandbox {
namespace {

struct Signs {
    static constexpr char kSection[] = "signs";
    std::uint32_t total = 0;
    std::uint32_t lastDay = 0;
    std::uint32_t month = 0;
    // Ids of the chests already opened this month; an id in here is not paid a second time.
    List<std::uint32_t> boxes;
};
WM_SANDBOX_SAVED(Signs, total, lastDay, month, boxes);

// Months since 1970, by the server's clock.
std::uint32_t MonthNumber(Session& session) {
    using namespace std::chrono;
    // March 2024 gives (2024 - 1970) * 12 + 3 - 1 = 650. January is the zero of each year, so 650
    // % 12 = 2 is March again.
    const year_month_day date{floor<days>(sys_seconds(seconds(session.Server().Now())))};
    return static_cast<std::uint32_t>((static_cast<int>(date.year()) - 1970) * 12) +
           static_cast<unsigned>(date.month()) - 1;
}

Signs& SignsOf(Session& session) {
    Signs& signs = RoleOf(session).Section<Signs>();
    // The comparison is for inequality, so a new record with month 0 is also set to the current
    // month here.
    if (signs.month != MonthNumber(session)) {
        signs = Signs{.month = MonthNumber(session)};
    }
    return signs;
}

void SendSigns(Session& session) {
    const Signs& signs = SignsOf(session);
    MSG::MsgDailySignSync sync;
    sync.totalSign = signs.total;
    // A record just reset has lastDay 0, which is no real sign; the test on total keeps it from
    // counting as one.
    sync.isTodaySign = signs.total != 0 && signs.lastDay == ServerDay(session);
    sync.month = signs.month % 12;
    sync.getBoxCfgId = signs.boxes;
    session.Send(MSG_DAILY_SIGN_INFO_SYNC, sync);
}

void OnSign(Session& session, const MSG::MsgDailySignSignReq&) {
    Signs& signs = SignsOf(session);
    // The row is looked up by the count this sign would reach: with 6 signs made, row 7 pays. Past
    // the last row there is none, and the request changes nothing.
    const auto row =
        Table<DailySignConfig>(session.Server(), "reward/dailysign").GetConfig(signs.total + 1, false);
    const bool signedToday = signs.total != 0 && signs.lastDay == ServerDay(session);
    if (!signedToday && row) {
        ++signs.total;
        signs.lastDay = ServerDay(session);
        GiveRewardBlock(session, row->rwdCfgMgr);
        // Doubling pays the same block a second time; a VipDouble of 0 means that the row is not
        // doubled at any level.
        if (row->VipDouble != 0 && VipOf(session)->VIPType >= row->VipDouble) {
            GiveRewardBlock(session, row->rwdCfgMgr);
        }
        MSG::MsgDailySignSignRes reply;
        reply.cfgId = row->Id;
        session.Send(MSG_DAILY_SIGN_SIGN_RES, reply);
    }
    SendSigns(session);
}

void OnGetBox(Session& session, const MSG::MsgDailySignGetBoxReq& request) {
    Signs& signs = SignsOf(session);
    const auto box =
        Table<DailySignBoxConfig>(session.Server(), "reward/DailySignBox").GetConfig(request.cfgId, false);
    // The chest needs SignDay signs in the month, not a sign today, so it can be opened on a later
    // day of the same month.
    if (box && !signs.boxes.Contains(box->Id) && signs.total >= box->SignDay) {
        signs.boxes.push_back(box->Id);
        GiveRewardBlock(session, box->rwdCfgMgr);
        MSG::MsgDailySignGetBoxRes reply;
        reply.cfgId = box->Id;
        session.Send(MSG_DAILY_SIGN_GETBOX_RES, reply);
    }
    SendSigns(session);
}

// "signs 6": six signs this month, the last of them yesterday.
void SetSignsCommand(Session& session, const GmArguments& arguments) {
    Signs& signs = SignsOf(session);
    signs.total = arguments.Number(0);
    // Yesterday as the last day leaves today's sign open, so the next request tests row total + 1.
    signs.lastDay = ServerDay(session) - 1;
    SendSigns(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendSigns);
WM_SANDBOX_GM(signs, SetSignsCommand);
WM_SANDBOX_HANDLER(MSG_DAILY_SIGN_SIGN_REQ, OnSign);
WM_SANDBOX_HANDLER(MSG_DAILY_SIGN_GETBOX_REQ, OnGetBox);

}  // namespace
}  // namespace wm::sandbox
