#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgLotteryDrawRes;
struct MsgLotteryGetRewardRes;
struct MsgLotteryInfoSync;
struct MsgLotteryMovingNumberRes;
struct MsgLotteryNumberInfo;
struct MsgLotteryResetRewardRes;
struct MsgLotteryRewardInfo;
struct MsgLotteryUIInfoRes;
}  // namespace MSG

namespace wm {

enum eLotteryConst : std::uint32_t {
    eLC_NumberCnt = 25,
    eLC_RwdCnt = 12,
    eLC_GoldFreeTime = 600,
    eLC_DiamondFreeTime = 172800,
};

/// The kinds of ball-lottery draw.
enum eLotteryDrawType : std::uint32_t {
    eLDT_Unknown = 0,
    eLDT_Normal = 1,
    eLDT_Good = 2,
    eLDT_Best = 3,
    eLDT_Cnt = 3,
};

/// The ball lottery's board of 25 numbers and its 12 line rewards, as the server last sent them.
class LotteryMgr : public Singleton<LotteryMgr>, public IGameModule {
public:
    using Cells = OrderedMap<std::uint32_t, Ref<MSG::MsgLotteryNumberInfo>>;
    using Lines = OrderedMap<std::uint32_t, Ref<MSG::MsgLotteryRewardInfo>>;

    /// The lottery token.
    static constexpr std::uint32_t ITEM_TOKEN_ID = 301000;

    void Init() override;
    void Release() override;

    const Cells& GetLotteryNumberInfoDict() const { return numberInfoDict; }
    const Lines& GetLotteryRewardInfoDict() const { return rwdInfoDict; }

    /// Seconds until the free draw, counted on from the last sync.
    std::uint32_t GetLeftTime() const;

    /// Whether the five cells of a line (rows 0-4, the rising diagonal 5, columns 6-10, the falling diagonal
    /// 11) are all drawn. False for a line or a cell that the board lacks.
    bool IsLineComplete(std::uint32_t line) const;

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgLotteryDrawRes>> OnDrawResAction;
    Event<> OnResetRewardAction;
    Event<> OnMoveingNumberAction;
    Event<> OnGetRewardAction;
    Event<Ref<MSG::MsgLotteryUIInfoRes>> OnLotteryUIInfoAction;

private:
    void OnInfoSync(Ref<MSG::MsgLotteryInfoSync> sync);

    Cells numberInfoDict;
    Lines rwdInfoDict;
    std::uint32_t leftFreeDrawSeconds = 0;
    std::uint32_t syncTimestamp = 0;
};

}  // namespace wm
