#pragma once

#include <cstdint>

#include "ui/framework/list_cell.h"
#include "ui/framework/ui_table_template.h"

namespace MSG {
struct MsgFriendInfo;
struct MsgTalkPlayerInfo;
}  // namespace MSG

namespace wm {

class Label;
class SocialTabStrip;
class Sprite;

enum ePrivateChatUITabType : int {
    ePCUITT_Least = 1,
    ePCUITT_Friend = 2,
};

/// One partner to pick: a recent contact or a friend.
class PrivateChatItem : public ITableItemValue {
public:
    explicit PrivateChatItem(Action<std::uint64_t> onCheck) : onCheckItemAction(std::move(onCheck)) {}

    void Init(Handle<Node> node) override;
    void RefreshContact(const MSG::MsgTalkPlayerInfo& player);
    void RefreshFriend(const MSG::MsgFriendInfo& friendInfo);
    /// A refresh leaves the row unticked.
    void SetCheck(bool checked);
    bool IsCheck() const;

private:
    void Fill(std::uint64_t playerId, std::uint32_t headImage, const std::string& name, std::string level);

    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Handle<Label> timeLabel;
    Handle<Node> checkSprite;
    std::uint64_t userId = 0;
    Action<std::uint64_t> onCheckItemAction;
};

/// One of the chooser's two lists. Every refresh clears its tick.
class IPrivateChatModule : public UIView {
public:
    using ItemTable = UITableTemplate<std::uint64_t, PrivateChatItem>;

    IPrivateChatModule(Handle<Node> node, Action<> onPartnerChanged);

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    virtual void Refresh() = 0;
    virtual void OnPreOpen() = 0;
    virtual void OnPreClose() = 0;
    /// The ticked row's player, the last one when several are; 0 for none.
    std::uint64_t GetCheckUserId() const;

    /// Ticks that player's row and unticks every other.
    void CheckUserId(std::uint64_t playerId);

protected:
    Ref<PrivateChatItem> RowFor(std::uint64_t playerId);
    void OnRowChecked(std::uint64_t playerId);

    Ref<ItemTable> chatItemTable;
    Action<> onPartnerChanged;
};

class PrivateChatLeastModule : public IPrivateChatModule {
public:
    PrivateChatLeastModule(Handle<Node> node, Action<> onPartnerChanged);

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;
};

class PrivateChatFriendModule : public IPrivateChatModule {
public:
    using IPrivateChatModule::IPrivateChatModule;

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;
};

/// The whisper page's partner chooser: recent contacts and friends, in two tabs.
class PrivateChatContainer : public UIView {
public:
    PrivateChatContainer(Handle<Node> node, Action<> onPartnerChanged);

    /// Showing opens on the recent contacts.
    void SetVisible(bool visible);

    /// The partner ticked in the list that shows, else 0.
    std::uint64_t GetUserId() const;

    void ShowLeastTab();
    PrivateChatLeastModule& GetLeastModule() const { return *leastModule; }

private:
    void ShowTab(int tab);

    Ref<SocialTabStrip> tabContainer;
    Ref<PrivateChatLeastModule> leastModule;
    Ref<PrivateChatFriendModule> friendModule;
    Action<> onPartnerChanged;
};

/// Rows sort by name: higher ids first.
std::string PrivateChatRowName(std::uint64_t playerId);

}  // namespace wm
