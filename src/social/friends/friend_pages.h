#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "social/friends/friend_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgFriendDeleteRes;
struct MsgFriendGetPowerRes;
struct MsgFriendRequestRes;
struct MsgFriendResponseRes;
struct MsgFriendSearchOnePlayerRes;
struct MsgFriendSendPowerRes;
struct MsgFriendBaseInfo;
}  // namespace MSG

namespace wm {

class FriendApplyWidget;
class FriendBlackListWidget;
class FriendFindWidget;
class FriendMainWidget;
class InputField;
class Label;

/// The friend list, with power to give and take.
class FriendMainUIModule : public IFriendUIModule {
public:
    explicit FriendMainUIModule(Handle<Node> node);

    void Refresh(bool reposition) override;
    bool IsHaveRedPoint() const override;
    void OnPreOpen() override;
    void OnPreClose() override;

    /// The friends whose gifts take-from-all would take.
    static List<std::uint64_t> PowerToTake();

    /// The row standing highest; empty when no row holds a friend.
    Ref<FriendMainWidget> GetTopestMainWidget() const;

    /// Lists, places and measures the rows, while the page is hidden: the next open's refresh finds them
    /// drawn where they stand, and its view measured.
    void PrepareRows();

private:
    /// Lists the rows again when the friend list changed since they last listed it.
    void ListChangedRows();
    void onFriendUpdateAction();
    void OnTakeAll();
    void OnGiveAll();
    void onSendPowerResAction(Ref<MSG::MsgFriendSendPowerRes> reply);
    void onGetPowerResAction(Ref<MSG::MsgFriendGetPowerRes> reply);

    Ref<UIGridTemplate<std::uint64_t, FriendMainWidget>> friendDict;
    /// The friend list's changes as the rows last listed it.
    std::optional<std::uint64_t> rowsListed;
    Handle<Node> noFriendWidget;
    Handle<Label> friendNumberLabel;
    Handle<Label> getNumberLabel;
};

/// The players who asked to be friends.
class FriendApplyUIModule : public IFriendUIModule {
public:
    explicit FriendApplyUIModule(Handle<Node> node);

    void Refresh(bool reposition) override;
    bool IsHaveRedPoint() const override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void onFriendUpdateAction();
    void onFriendApplyAction();
    void AnswerAll(bool accept);
    void onResponseResAction(Ref<MSG::MsgFriendResponseRes> reply);

    Ref<UIGridTemplate<std::uint64_t, FriendApplyWidget>> friendGridTable;
    Handle<Label> numberLabel;
    Handle<Label> applyNumberLabel;
    Handle<Node> noApplyerWidget;
};

/// The answer to a search by name, over the suggestions.
class FriendFindSearchOneContainer : public UIView {
public:
    explicit FriendFindSearchOneContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void Refresh(const Ref<MSG::MsgFriendBaseInfo>& player);

private:
    Ref<FriendFindWidget> userWidget;
};

/// The server's suggestions and the search by exact name.
class FriendFindUIModule : public IFriendUIModule {
public:
    /// Seconds between two asks for suggestions.
    static constexpr float kRefreshSpacing = 5;

    /// A name is at most this many UTF-8 bytes.
    static constexpr int kMaxNameBytes = 24;

    explicit FriendFindUIModule(Handle<Node> node);

    void Refresh(bool reposition) override;
    void OnPreOpen() override;
    void OnPreClose() override;

    /// The names that apply-to-all asks for.
    static List<std::string> NamesToApply();

    /// The row standing highest, whose apply button the guide points at; empty when no row holds a player.
    Ref<FriendFindWidget> GetTopestFindWidget() const;

private:
    void onFriendUpdateAction();
    void onSearchPlayerInfoAction();
    void OnSearchOne();
    void OnRefreshList();
    void OnApplyAll();
    void onSearchOnePlayerInfoAction(Ref<MSG::MsgFriendSearchOnePlayerRes> reply);
    void onRequestResAction(Ref<MSG::MsgFriendRequestRes> reply);

    Ref<FriendFindSearchOneContainer> searchOneContainer;
    Handle<Node> noPlayerWidget;
    Handle<Label> numberLabel;
    Ref<UIGridTemplate<std::string, FriendFindWidget>> friendDict;
    Handle<InputField> searchInput;
};

/// The blacklist.
class FriendBlackListUIModule : public IFriendUIModule {
public:
    explicit FriendBlackListUIModule(Handle<Node> node);

    void Refresh(bool reposition) override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void onFriendUpdateAction();
    void onDeleteResAction(Ref<MSG::MsgFriendDeleteRes> reply);

    Ref<UIGridTemplate<std::uint64_t, FriendBlackListWidget>> blackListGridTable;
    Handle<Label> numberLabel;
    Handle<Node> noBlackListWidget;
};

/// Why a typed name may not be searched for, as a message key; empty when it may.
std::string CheckSearchName(const std::string& name);

}  // namespace wm
