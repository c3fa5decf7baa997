#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgInvitePlayerInfo;
struct MsgInviteRewardGetRewardRes;
struct MsgInviteRewardInfoSync;
struct MsgInviteRewardPlayerInfoRes;
}  // namespace MSG

namespace wm {

struct InviteRewardConfig;

/// The player's own invite code, the inviter, the invitees and the invite rewards taken.
class InviteRewardMgr : public Singleton<InviteRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// 0 when nobody's code was entered.
    std::uint64_t BeInvitedUserId() const { return beInviter; }

    /// Empty until the server has told it.
    const std::string& GetPlayerInviteCode() const { return playerInvideCode; }
    bool IsGetRwd(std::uint32_t rewardId) const { return getRwdIdList.Contains(rewardId); }

    int GetInvitePlayerNumber() const { return invitePlayerInfoList.Count(); }
    int GetInvitePlayerLargeLevel(std::uint64_t level) const;
    int GetInvitePlayerLargePayDiamond(std::uint64_t diamonds) const;

    /// The count that the row's kind counts; the row's need for an unknown kind.
    int GetReachedNumber(const InviteRewardConfig& row) const;
    bool IsCanGetRwd(const Ref<InviteRewardConfig>& row) const;

    void GetRewardReq(std::uint32_t rewardId);
    void BeInvitedReq(const std::string& code);

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t> OnGetRewardAction;
    Event<> OnInviterListAction;
    Event<> OnWriteInviterResAction;

private:
    void OnInfoSync(Ref<MSG::MsgInviteRewardInfoSync> sync);
    void OnGetRewardRes(Ref<MSG::MsgInviteRewardGetRewardRes> reply);
    void OnPlayerInfoRes(Ref<MSG::MsgInviteRewardPlayerInfoRes> reply);
    void OnBeInvitedRes();
    void OnDisConnecAction();

    std::uint64_t beInviter = 0;
    // Empty until the server tells it, so that no made-up code can be shown, copied or refused in the chat.
    std::string playerInvideCode;
    List<std::uint32_t> getRwdIdList;
    List<Ref<MSG::MsgInvitePlayerInfo>> invitePlayerInfoList;
};

}  // namespace wm
