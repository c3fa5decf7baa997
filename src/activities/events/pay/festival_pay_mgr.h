#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgFestivalPayGetRwdRes;
struct MsgFestivalPayInfoItem;
struct MsgFestivalPayRewardTypeInfoRes;
}  // namespace MSG

namespace wm {

/// The kinds of festival welfare, in the first condition of the new festival's reward entries of type 1.
enum class eFestivalWelfareType : int {
    eFWT_None = 0,
    eFWT_WorldNpc = 1,
    eFWT_CatchPet = 2,
    eFWT_DefeatedPet = 3,
    eFWT_AttrTrail = 4,
    eFWT_Forest = 5,
    eFWT_RuneTower = 6,
    eFWT_WorldNpcTwoDrop = 7,
};

/// The festival's pay rewards (reward type 0) and its point shops (1 and up): for each reward, how often it
/// can be collected now and how often it was, as the server last said. Pushes merge by reward id.
class FestivalPayMgr : public Singleton<FestivalPayMgr>, public IGameModule {
public:
    using Rewards = OrderedMap<std::uint32_t, Ref<MSG::MsgFestivalPayInfoItem>>;

    void Init() override;
    void Release() override;

    /// None for a reward type never pushed.
    const Rewards* GetRwdFestivalPayTypeRwdInfo(std::uint32_t rwdType) const;
    Ref<MSG::MsgFestivalPayInfoItem> GetRwdFestivalPayInfoItem(std::uint32_t rwdType,
                                                               std::uint32_t rwdId) const;
    void GetRwdReq(std::uint32_t rwdType, std::uint32_t rwdId);

    /// The sprites of the festival's two points, which the festival's texts may rename.
    static std::string GetFestivalPayRMBSprite();
    static std::string GetFestivalPayFreeSprite();

    static bool IsInWelfareAty(eFestivalWelfareType type);

    Event<> OnInfoUpdateAction;
    Event<Ref<MSG::MsgFestivalPayGetRwdRes>> OnGetRwdResAction;

private:
    void OnDisConnecAction();
    void OnInfoSync(Ref<MSG::MsgFestivalPayRewardTypeInfoRes> sync);
    void OnGetRwdRes(Ref<MSG::MsgFestivalPayGetRwdRes> reply);

    OrderedMap<std::uint32_t, Rewards> festivalPayItemDict;
};

}  // namespace wm
