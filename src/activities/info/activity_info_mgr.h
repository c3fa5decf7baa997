#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgActivityDetailInfoRes;
struct MsgActivityInfo;
struct MsgActivityInfoRes;
struct MsgActivityRewardItem;
}  // namespace MSG

namespace wm {

enum class eActivityType : int;

/// The activities that the server runs, as it last listed them.
class ActivityInfoMgr : public Singleton<ActivityInfoMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void ActivityInfoReq();

    /// The callback takes the text of every reply until a later request replaces it.
    void ActivityDetailInfoReq(eActivityType type, Action<const std::string&> callback);

    Ref<MSG::MsgActivityInfoRes> GetActivityInfoRes() const { return activityInfoRes; }
    Ref<MSG::MsgActivityDetailInfoRes> GetActivityDetailInfoRes() const { return activityDetailInfoRes; }

    /// The first activity of the type in the list.
    Ref<MSG::MsgActivityInfo> GetMsgActivityInfo(std::uint32_t type) const;

    /// Also false while the activity function is locked.
    bool IsOpen(eActivityType type) const;

    /// Any open activity of the type with that number, whatever the function's lock.
    bool IsOpenAtyNumber(eActivityType type, std::uint32_t number) const;

    List<Ref<MSG::MsgActivityRewardItem>> GetMsgAtyRwdItemList(std::uint32_t type,
                                                               std::uint32_t rwdType) const;
    bool IsMsgAtyRwdItemListExist(std::uint32_t type) const;
    Ref<MSG::MsgActivityRewardItem> GetAtyMsgRwdItem(std::uint32_t type, std::uint32_t rwdType,
                                                     std::uint32_t rwdId) const;
    Ref<MSG::MsgActivityRewardItem> GetMsgFirstAtyRwdItem(std::uint32_t type, std::uint32_t rwdType) const;

    /// None when the type is not listed; empty when it has no text for the reward type.
    std::optional<std::string> GetMsgAtyDesc(std::uint32_t type, std::uint32_t rwdType) const;

    Event<> OnActivityInfoAction;

private:
    void OnActivityInfoRes(Ref<MSG::MsgActivityInfoRes> reply);
    void OnActivityDetailInfoRes(Ref<MSG::MsgActivityDetailInfoRes> reply);

    Action<const std::string&> onActivityDetailInfoAction;
    Ref<MSG::MsgActivityInfoRes> activityInfoRes;
    Ref<MSG::MsgActivityDetailInfoRes> activityDetailInfoRes;
    OrderedMap<std::uint32_t, Ref<MSG::MsgActivityInfo>> msgAtyInfoDict;
};

}  // namespace wm
