#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgFriendBaseInfo;
struct MsgFriendInfo;
struct MsgFriendInfoSync;
struct MsgFriendSendPowerRes;
struct MsgFriendGetPowerRes;
struct MsgFriendRequestRes;
struct MsgFriendNotifyNewFriendSync;
struct MsgFriendResponseRes;
struct MsgFriendDeleteRes;
struct MsgFriendSearchPlayerListRes;
struct MsgFriendSearchOnePlayerRes;
}  // namespace MSG

namespace wm {

enum eFriendType : std::uint32_t {
    eFT_Friend = 0,
    eFT_BlackList = 1,
    eFT_Cnt = 2,
};

/// Limits shared with the server.
enum eFriendConstDef : std::uint32_t {
    eFCD_PresentPowerNumber = 1,
    eFCD_Max_Friend_Number = 50,
    eFCD_Max_BlackList_Number = 30,
    eFCD_Max_Number = 80,
    eFCD_Search_Player_List_Count = 10,
};

/// The result codes of the friend replies; 1 is success.
enum eFriendError : std::uint32_t {
    eFE_Error_Unkown = 0,
    eFE_Error_OK = 1,
    eFE_Error_Offline = 2,
    eFE_Error_ListExisted = 3,
    eFE_Error_MyBlacked = 4,
    eFE_Error_TargetBlacked = 5,
    eFE_Error_MyListFull = 6,
    eFE_Error_TargetListFull = 7,
    eFE_Error_NoThisPlayer = 8,
};

/// One player of the last suggestion list, and whether the find page may still ask him.
class FriendFindUserInfo {
public:
    FriendFindUserInfo(Ref<MSG::MsgFriendBaseInfo> baseInfo, bool isValid)
        : baseInfo(std::move(baseInfo)), isValid(isValid) {}

    Ref<MSG::MsgFriendBaseInfo> baseInfo;
    bool isValid = true;
};

/// The friend list, blacklist, applications and suggestions as the server last sent them. The windows send
/// the requests and make the checks; this only takes the replies.
class FriendMgr : public Singleton<FriendMgr>, public IGameModule {
public:
    using FriendMap = OrderedMap<std::uint64_t, Ref<MSG::MsgFriendInfo>>;
    using ApplyMap = OrderedMap<std::uint64_t, Ref<MSG::MsgFriendBaseInfo>>;
    using SearchMap = OrderedMap<std::string, Ref<FriendFindUserInfo>>;

    void Init() override;
    void Release() override;

    /// The live map of that kind; an unknown kind gives an empty one.
    const FriendMap& GetAllFriendInfo(eFriendType type) const;
    Ref<MSG::MsgFriendInfo> GetFriendInfo(eFriendType type, std::uint64_t friendId) const;
    bool IsHaveFriend(eFriendType type, std::uint64_t friendId) const {
        return GetFriendInfo(type, friendId) != nullptr;
    }

    /// Counts every change to the friend list and its records: a view of them that saw this count last
    /// shows them as they stand, but for the clock.
    std::uint64_t FriendListChanges() const { return friendListChanges; }

    /// In the friend list, else in the blacklist.
    Ref<MSG::MsgFriendInfo> GetFriendInfo(std::uint64_t friendId) const;
    const ApplyMap& GetAllApplyUserInfo() const { return applyFriendDict; }
    const SearchMap& GetAllSearchPlayer() const { return searchPlayerDict; }
    float GetFindUserRefreshTime() const { return findUserRefreshTime; }

    /// What an offline text says: its message and the number of whole units in it.
    struct OfflineSpan {
        bool operator==(const OfflineSpan&) const = default;

        std::string_view key;
        std::uint32_t count = 0;
    };

    /// By the largest whole unit.
    static OfflineSpan OfflineSpanOf(std::uint32_t passedTime);

    /// A time ahead of the server's clock counts as just now.
    static OfflineSpan OfflineSpanSince(std::uint32_t offlineTime);

    static std::string OfflineText(OfflineSpan span);

    /// "3 days ago" and the like, by the largest whole unit.
    static std::string SecondsToChineseDesc(std::uint32_t passedTime);

    /// The offline text of a player who went offline at that server time. A time ahead of the server's
    /// clock counts as just now.
    static std::string OfflineDesc(std::uint32_t offlineTime);

    Event<> OnFriendUpdateAction;
    Event<> OnFriendApplyAction;
    Event<> OnSearchPlayerInfoAction;
    Event<Ref<MSG::MsgFriendSearchOnePlayerRes>> OnSearchOnePlayerInfoAction;
    Event<Ref<MSG::MsgFriendSendPowerRes>> OnSendPowerResAction;
    Event<Ref<MSG::MsgFriendGetPowerRes>> OnGetPowerResAction;
    Event<Ref<MSG::MsgFriendRequestRes>> OnRequestResAction;
    Event<Ref<MSG::MsgFriendResponseRes>> OnResponseResAction;
    Event<Ref<MSG::MsgFriendDeleteRes>> OnDeleteResAction;

private:
    void OnFriendInfoSync(Ref<MSG::MsgFriendInfoSync> sync);
    void OnSendPowerRes(Ref<MSG::MsgFriendSendPowerRes> reply);
    void OnGetPowerRes(Ref<MSG::MsgFriendGetPowerRes> reply);
    void OnNewFriendSync(Ref<MSG::MsgFriendNotifyNewFriendSync> sync);
    void OnRequestRes(Ref<MSG::MsgFriendRequestRes> reply);
    void OnResponseRes(Ref<MSG::MsgFriendResponseRes> reply);
    void OnDeleteRes(Ref<MSG::MsgFriendDeleteRes> reply);
    void OnSearchPlayerListRes(Ref<MSG::MsgFriendSearchPlayerListRes> reply);
    void OnSearchOnePlayerRes(Ref<MSG::MsgFriendSearchOnePlayerRes> reply);
    void OnDisConnecAction();

    /// Null for a kind that has no list.
    FriendMap* ListOf(std::uint32_t type);

    FriendMap friendList;
    FriendMap blackList;
    ApplyMap applyFriendDict;
    SearchMap searchPlayerDict;
    float findUserRefreshTime = 0;
    std::uint64_t friendListChanges = 0;
};

}  // namespace wm
