/*
 * Offers the last known achievement state through getters, the two requests that claim rewards,
 * and the events that tell listeners when to read again. The private handlers are the entry points
 * for server messages, and they feed both the fields and the events.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
// Named only, so users of this header need the generated protocol header just where they read a
// message's fields.
struct AchievementActionInfoSync;
struct AchievementGetRewardRes;
struct AchievementRewardInfoSync;
struct MsgAchievementBoxRwdSync;
struct MsgAchievementGetBoxRes;
}  // namespace MSG

namespace wm {

enum class eAchievementType : int;

/// The achievements as the server last said: progress by kind, claimed steps, the point total and the
/// opened point chests.
class AchievementMgr : public Singleton<AchievementMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    // Refers to the live map, which changes with the next push and empties on a disconnect; copy
    // it to keep a snapshot.
    const OrderedMap<eAchievementType, std::uint32_t>& GetAchieveProgressDict() const {
        return achieveProgressDict;
    }
    const OrderedMap<std::uint32_t, bool>& GetAchieveRewardDict() const { return achieveRwdDict; }

    std::uint32_t GetAchieveTypeProgress(eAchievementType type) const;
    bool IsGetReward(std::uint32_t id) const { return achieveRwdDict.Get(id); }

    // Null before the first push.
    Ref<MSG::MsgAchievementBoxRwdSync> BoxRwdInfo() const { return boxRwdInfo; }
    /// 0 before the first push.
    std::uint32_t GetAchievePoint() const;
    bool IsGetBoxRwd(std::uint32_t boxId) const;

    void GetAchieveRewardReq(std::uint32_t id);
    void GetAchieveBoxReq(std::uint32_t boxId);

    // Raised after a push of either progress or claimed rewards. It carries no data, so listeners
    // read the getters.
    Event<> OnAchieveUpdateAction;
    Event<std::uint32_t> OnGetRewardResAction;
    Event<Ref<MSG::MsgAchievementBoxRwdSync>> OnBoxRwdSync;
    Event<Ref<MSG::MsgAchievementGetBoxRes>> OnGetBoxRes;

private:
    void OnActionInfoSync(Ref<MSG::AchievementActionInfoSync> sync);
    void OnRewardInfoSync(Ref<MSG::AchievementRewardInfoSync> sync);
    void OnGetRewardRes(Ref<MSG::AchievementGetRewardRes> reply);
    void OnBoxRwdInfoSync(Ref<MSG::MsgAchievementBoxRwdSync> sync);
    void OnGetBoxResponse(Ref<MSG::MsgAchievementGetBoxRes> reply);
    void OnDisConnecAction();

    OrderedMap<eAchievementType, std::uint32_t> achieveProgressDict;
    OrderedMap<std::uint32_t, bool> achieveRwdDict;
    Ref<MSG::MsgAchievementBoxRwdSync> boxRwdInfo;
};

}  // namespace wm
