#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "social/friends/friend_mgr.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgFriendBaseInfo;
struct MsgFriendInfo;
}  // namespace MSG

namespace wm {

class Button;
class FriendFindUserInfo;
class FriendValueBadge;
class Label;
class Sprite;

/// What every player row of the friend window shows: head, name, VIP, level and whether he is online.
class FriendPlayerRow : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;

protected:
    void RefreshCommon(const MSG::MsgFriendBaseInfo& player);
    void RefreshCommon(const MSG::MsgFriendInfo& player);

    /// The offline line counts from the server's clock, so it moves while the rest of a row stays.
    void RefreshOfflineLine(bool isOnline, std::uint32_t offlineTime);

    /// The player whose details the info button asks for; 0 for none.
    std::uint64_t playerId = 0;

private:
    void Fill(std::uint64_t id, std::uint32_t headImage, const std::string& name, std::uint32_t vipType,
              std::uint32_t lv, bool isOnline, std::uint32_t offlineTime);

    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Node> vipTitleLabel;
    Handle<Sprite> vipSprite;
    Handle<Label> lvLabel;
    Handle<Label> offlineLabel;
    Handle<Node> onlineLabel;

    /// What the offline line says: a list refreshes every row at each open, and the same words need no
    /// formatting.
    std::optional<FriendMgr::OfflineSpan> offlineShown;
};

/// A friend, with power to give and take, whisper, duel and the interaction menu.
class FriendMainWidget : public FriendPlayerRow {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgFriendInfo>& info);

    /// Shows the friend held again, as the clock and the record now stand; beyond the view's reach, as the
    /// row wakes. Also as the row comes to run.
    void ShowHeldFriend();
    void refreshFriendValue(int value);
    const Ref<MSG::MsgFriendInfo>& GetFriendInfo() const { return msgFriendInfo; }

    /// No message carries the intimacy of two friends, so every row shows this one.
    static constexpr int kFriendValue = 68;

private:
    void OnGive();
    void OnTake();
    void OnInteract();

    /// What the row's look depends on but the clock; the same again needs no redraw.
    struct Shown {
        bool operator==(const Shown&) const = default;

        std::uint64_t friendId = 0;
        std::uint32_t headImage = 0;
        std::string name;
        std::uint32_t vipType = 0;
        std::uint32_t lv = 0;
        bool isOnline = false;
        std::uint32_t offlineTime = 0;
        bool isCanGetPower = false;
        bool isGetPower = false;
        bool haveSendPower = false;
    };

    static Shown ShownOf(const MSG::MsgFriendInfo& info);
    void ShowFriend(const MSG::MsgFriendInfo& info);
    void NameById(std::uint64_t friendId);

    std::optional<Shown> shown;
    std::optional<std::uint64_t> namedId;
    Ref<MSG::MsgFriendInfo> msgFriendInfo;
    Ref<FriendValueBadge> friendValueBadge;
    Handle<Node> openFuncInteractLabel;
    Handle<Node> giveStateSprite;
    Handle<Node> giveButton;
    Handle<Node> getButton;
};

/// An applicant, to agree to or reject.
class FriendApplyWidget : public FriendPlayerRow {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgFriendBaseInfo>& info);

private:
    void Answer(bool accept);

    Ref<MSG::MsgFriendBaseInfo> userBaseInfo;
    Handle<Button> agressButton;
    Handle<Button> rejectButton;
};

/// A suggested or found player, to ask for friendship.
class FriendFindWidget : public FriendPlayerRow {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<FriendFindUserInfo>& info);
    const Ref<FriendFindUserInfo>& GetFriendFindUserInfo() const { return friendBaseInfo; }

    /// After the apply button has sent its request.
    Action<> OnClickAction;

private:
    void OnApply();

    Ref<FriendFindUserInfo> friendBaseInfo;
    Handle<Node> applyStateSprite;
    Handle<Node> applyButton;
};

/// A blacklisted player, to take off the list.
class FriendBlackListWidget : public FriendPlayerRow {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgFriendInfo>& info);

private:
    Ref<MSG::MsgFriendInfo> msgFriendInfo;
};

/// The number of friends, and whether there is room for another.
int FriendCount();
bool IsFriendListFull();

/// The power gifts still to take today.
std::uint32_t PowerGiftsLeft();

/// Sends one answer to an application.
void SendFriendResponse(std::uint64_t playerId, bool accept);

/// Asks the server to make friends with those players, by name.
void SendFriendRequest(const List<std::string>& names);

}  // namespace wm
