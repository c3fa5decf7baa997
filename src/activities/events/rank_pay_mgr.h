#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetPosInfo;
struct MsgRankPayBaseInfoSync;
struct MsgRankPayExchangeRes;
struct MsgRankPayInfoRes;
}  // namespace MSG

namespace wm {

/// The pay rank: the player's two ancient currencies, the last rank list and the last exchange of pets. Each
/// record stays until the next message of its kind replaces it.
class RankPayMgr : public Singleton<RankPayMgr>, public IGameModule {
public:
    static constexpr float REQ_RANK_INFO_INVERVAL_SECONDS = 60;
    static constexpr float kNeverAsked = -1000;

    void Init() override;
    void Release() override;

    const Ref<MSG::MsgRankPayBaseInfoSync>& GetRankPayBaseInfo() const { return baseInfoSync; }
    const Ref<MSG::MsgRankPayInfoRes>& GetRankPayInfoRes() const { return rankPayInfoRes; }
    const Ref<MSG::MsgRankPayExchangeRes>& GetRankPayExchangeRes() const { return rankPayExchangeRes; }

    /// True when a request went out; false within a minute of the last one.
    bool ReqRankPayInfo();

    /// Sends nothing for no pets.
    void ReqRankPayExchange(const List<Ref<MSG::MsgPetPosInfo>>& pets);

    Event<> OnInfoUpdateAction;
    Event<> OnRankPayInfoResAction;
    Event<> OnRankPayExchangeResAction;

private:
    void OnBaseInfoSync(Ref<MSG::MsgRankPayBaseInfoSync> sync);
    void OnRankPayInfoRes(Ref<MSG::MsgRankPayInfoRes> reply);
    void OnRankPayExchangeRes(Ref<MSG::MsgRankPayExchangeRes> reply);

    Ref<MSG::MsgRankPayBaseInfoSync> baseInfoSync;
    Ref<MSG::MsgRankPayInfoRes> rankPayInfoRes;
    Ref<MSG::MsgRankPayExchangeRes> rankPayExchangeRes;
    float rankPayInfoReqTime = kNeverAsked;
};

}  // namespace wm
