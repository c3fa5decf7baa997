#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgInviteCancelRes;
struct MsgInviteCancelSync;
struct MsgInvitePvpAcceptRes;
struct MsgInvitePvpInviteRes;
struct MsgInvitePvpNotify;
struct MsgInvitePvpRefuseNotify;
}  // namespace MSG

namespace wm {

/// Duels by invitation: the invitations sent and received that are still open, as the server tells them.
class InvitePvpMgr : public Singleton<InvitePvpMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void InvitePlayer(std::uint64_t userId);
    /// Only for an invitation of this player's that is open.
    void CancelPvp(std::uint32_t pvpId);
    /// Only for a received invitation that is open.
    void AcceptPvp(std::uint32_t pvpId, bool refuse);

    bool IsInviteOpen(std::uint32_t pvpId) const { return msgInviteDict.Contains(pvpId); }

    Event<Ref<MSG::MsgInvitePvpInviteRes>> OnInviteResAction;
    Event<Ref<MSG::MsgInvitePvpNotify>> OnInviteNotifyAction;
    Event<Ref<MSG::MsgInviteCancelRes>> OnCancelResAction;
    Event<Ref<MSG::MsgInviteCancelSync>> OnCancelSyncAction;
    Event<Ref<MSG::MsgInvitePvpAcceptRes>> OnAcceptResAction;
    Event<Ref<MSG::MsgInvitePvpRefuseNotify>> OnRefuseNotifyAction;

private:
    void onInviteRes(Ref<MSG::MsgInvitePvpInviteRes> reply);
    void onInviteNotify(Ref<MSG::MsgInvitePvpNotify> notice);
    void onCancelRes(Ref<MSG::MsgInviteCancelRes> reply);
    void onCancelSync(Ref<MSG::MsgInviteCancelSync> sync);
    void onAcceptRes(Ref<MSG::MsgInvitePvpAcceptRes> reply);
    void onRefuseNotify(Ref<MSG::MsgInvitePvpRefuseNotify> notice);
    void OnDisConnecAction();

    OrderedMap<std::uint32_t, std::uint64_t> startIdDict;
    OrderedMap<std::uint32_t, Ref<MSG::MsgInvitePvpNotify>> msgInviteDict;
};

}  // namespace wm
