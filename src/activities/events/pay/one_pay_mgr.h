#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "engine/base/ordered_map.h"

namespace MSG {
struct MsgOnePayGetRwdRes;
struct MsgOnePayInfoItem;
struct MsgOnePayInfoSync;
}  // namespace MSG

namespace wm {

/// The items of a single payment of the day.
struct DailyOnePayConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// Paired with the counts by position.
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
};

using DailyOnePayConfigMgr = ConfigMgrTemplate<std::uint32_t, DailyOnePayConfig>;

/// The rewards for single payments of a price: how many can be collected now and how many were.
class OnePayMgr : public Singleton<OnePayMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// None when the server listed no such reward.
    Ref<MSG::MsgOnePayInfoItem> GetRwdFestivalPayInfoItem(std::uint32_t rwdId) const;
    void GetRwdReq(std::uint32_t rwdId);

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t, std::uint32_t> OnGetRwdResAction;

private:
    void OnInfoSync(Ref<MSG::MsgOnePayInfoSync> sync);
    void OnGetRwdRes(Ref<MSG::MsgOnePayGetRwdRes> reply);

    OrderedMap<std::uint32_t, Ref<MSG::MsgOnePayInfoItem>> onePayItemDict;
};

}  // namespace wm
