/*
 * Keeps the board that the server last sent and turns each lottery reply into an event for its
 * listeners. Init registers a handler per message, and Release drops them all by owner. Only the
 * info sync changes the stored state; the other replies are passed on once they prove non-null.
 * IsLineComplete works out a line's five cells through CellOf and looks them up in the synced
 * numbers.
 */
#include "activities/lottery/lottery_mgr.h"

#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/lottery.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kSide = 5;
constexpr std::uint32_t kRows = 5;
constexpr std::uint32_t kRisingDiagonal = 5;
constexpr std::uint32_t kFirstColumn = 6;
constexpr std::uint32_t kFallingDiagonal = 11;

std::uint32_t CellOf(std::uint32_t line, std::uint32_t place) {
    if (line < kRows) {
        return line * kSide + place;
    }
    if (line == kRisingDiagonal) {
        return (place + 1) * (kSide - 1);
    }
    if (line < kFallingDiagonal) {
        return line - kFirstColumn + place * kSide;
    }
    return place * (kSide + 1);
}

}  // namespace

WM_GAME_MODULE(LotteryMgr);

void LotteryMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LOTTERY_INFO_SYNC, this, &LotteryMgr::OnInfoSync);
    net.RegMsgAction(MSG_LOTTERY_DRAW_RES, this, [this](Ref<MSG::MsgLotteryDrawRes> reply) {
        if (reply) {
            OnDrawResAction(reply);
        }
    });
    net.RegMsgAction(MSG_LOTTERY_RESET_REWARD_RES, this, [this](Ref<MSG::MsgLotteryResetRewardRes> reply) {
        if (reply) {
            OnResetRewardAction();
        }
    });
    net.RegMsgAction(MSG_LOTTERY_MOVING_NUMBER_RES, this, [this](Ref<MSG::MsgLotteryMovingNumberRes> reply) {
        if (reply) {
            OnMoveingNumberAction();
        }
    });
    net.RegMsgAction(MSG_LOTTERY_GET_REWARD_RES, this, [this](Ref<MSG::MsgLotteryGetRewardRes> reply) {
        if (reply) {
            OnGetRewardAction();
        }
    });
    net.RegMsgAction(MSG_LOTTERY_UI_INFO_RES, this, [this](Ref<MSG::MsgLotteryUIInfoRes> reply) {
        if (reply) {
            OnLotteryUIInfoAction(reply);
        }
    });
}

void LotteryMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint32_t LotteryMgr::GetLeftTime() const {
    const auto elapsed = static_cast<std::uint32_t>(
        static_cast<std::int32_t>(ServerTimeMgr::Instance().GetServerTimestamp() - syncTimestamp));
    // With 600 seconds left at the sync, 100 seconds later gives 500. Comparing first keeps the
    // unsigned subtraction from wrapping once the time has run out.
    return elapsed < leftFreeDrawSeconds ? leftFreeDrawSeconds - elapsed : 0;
}

bool LotteryMgr::IsLineComplete(std::uint32_t line) const {
    if (line >= eLC_RwdCnt) {
        return false;
    }
    for (std::uint32_t place = 0; place < kSide; ++place) {
        const Ref<MSG::MsgLotteryNumberInfo> cell = numberInfoDict.Get(CellOf(line, place));
        if (!cell || !cell->isGet) {
            return false;
        }
    }
    return true;
}

void LotteryMgr::OnInfoSync(Ref<MSG::MsgLotteryInfoSync> sync) {
    leftFreeDrawSeconds = sync->leftFreeSeconds;
    syncTimestamp = ServerTimeMgr::Instance().GetServerTimestamp();
    // A sync replaces the whole board, so entries it no longer carries vanish. Listeners are told
    // last, when both dictionaries are complete.
    numberInfoDict.clear();
    for (const Ref<MSG::MsgLotteryNumberInfo>& cell : sync->numberInfo) {
        numberInfoDict.Set(cell->index, cell);
    }
    rwdInfoDict.clear();
    for (const Ref<MSG::MsgLotteryRewardInfo>& line : sync->rwdInfo) {
        rwdInfoDict.Set(line->index, line);
    }
    OnInfoUpdateAction();
}

}  // namespace wm
