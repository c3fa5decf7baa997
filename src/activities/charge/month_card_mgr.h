#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgMonthCardGetForeverDiamondRes;
struct MsgMonthCardGetMonthDiamondRes;
struct MsgMonthCardInfoSync;
struct MsgMonthDiamondInfo;
}  // namespace MSG

namespace wm {

/// The month cards and the forever card, as the server last said, and their daily diamonds.
class MonthCardMgr : public Singleton<MonthCardMgr>, public IGameModule {
public:
    /// The card types of the two month cards.
    static constexpr std::uint32_t kMonthCardType = 1;
    static constexpr std::uint32_t kGoodMonthCardType = 2;

    void Init() override;
    void Release() override;

    /// An empty entry for a card that the state lacks.
    Ref<MSG::MsgMonthDiamondInfo> GetMonthCardInfo(std::uint32_t cardType) const;
    Ref<MSG::MsgMonthCardInfoSync> GetMonthCardInfoSync() const { return monthCardInfo; }
    bool IsHaveMonthCard(std::uint32_t cardType) const;
    bool IsHaveForeverCard() const;

    void GetMonthDiamondReq(std::uint32_t cardType);
    void GetForeverDiamondReq();

    Event<> OnMonthCardInfoAction;
    Event<> OnGetMonthDiamondAction;
    Event<> OnGetForeverDiamondAction;

private:
    void OnMonthCardInfoSync(Ref<MSG::MsgMonthCardInfoSync> sync);
    void OnGetMonthDiamondRes(Ref<MSG::MsgMonthCardGetMonthDiamondRes> reply);
    void OnGetForeverDiamondRes(Ref<MSG::MsgMonthCardGetForeverDiamondRes> reply);

    Ref<MSG::MsgMonthCardInfoSync> monthCardInfo;
};

}  // namespace wm
