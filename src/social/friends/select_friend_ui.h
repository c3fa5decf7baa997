#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgFriendInfo;
}

namespace wm {

class FriendValueBadge;
class InputField;
class Label;
class Sprite;

enum class eSelectFriendTabType : int {
    eSFTT_NONE = 0,
    eSFTT_Friend = 1,
    eSFTT_Nearby = 2,
};

/// A friend to pick, with the button that picks him.
class SelectFriendGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override { IGridItemValue::Clear(); }

    /// An empty record changes only the callback.
    void RefreshFriendInfo(const Ref<MSG::MsgFriendInfo>& info, Action<Ref<MSG::MsgFriendInfo>> onInvite);

    /// No message carries the friend value, so every row's badge shows this one.
    static constexpr std::uint32_t kFriendValue = 10;

private:
    Handle<Sprite> headSprite;
    Ref<FriendValueBadge> friendValueBadge;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Handle<Label> offlineLabel;
    Handle<Node> onlineLabel;
    Ref<MSG::MsgFriendInfo> msgFriendInfo;
    Action<Ref<MSG::MsgFriendInfo>> onInviteButtonAction;
};

/// One tab of the picker; the whole tab is its button.
class SelectFriendTabItem : public UIView {
public:
    SelectFriendTabItem(Handle<Node> node, eSelectFriendTabType tabType,
                        Action<eSelectFriendTabType> onClick);

    void SetSelect(bool selected);
    bool GetSelectState() const;

private:
    Handle<Node> selectSprite;
    Handle<Node> unSelectSprite;
    eSelectFriendTabType type = eSelectFriendTabType::eSFTT_Friend;
    Action<eSelectFriendTabType> onClickTabAction;
};

/// The tabs "TabButton1" (friends) and "TabButton2" (nearby). Showing the current tab again does nothing.
class SelectFriendTabContainer : public UIView {
public:
    SelectFriendTabContainer(Handle<Node> node, Action<eSelectFriendTabType> onShowTab);

    void ShowTab(eSelectFriendTabType tabType);

private:
    eSelectFriendTabType curTabType = eSelectFriendTabType::eSFTT_NONE;
    OrderedMap<eSelectFriendTabType, Ref<SelectFriendTabItem>> tabDic;
    Action<eSelectFriendTabType> onShowTab;
};

/// One searched player as a row, over the picker; its background hides it.
class SelectFriendSearchContainer : public UIView {
public:
    explicit SelectFriendSearchContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgFriendInfo>& info, Action<Ref<MSG::MsgFriendInfo>> onInvite);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

private:
    Ref<SelectFriendGridItem> searchPlayerWidget;
};

/// Lists the friends for a caller to pick one, or hands on a typed name. It sends nothing itself.
class SelectFriendUI : public TBaseUI<SelectFriendUI> {
public:
    void ShowUI(Action<Ref<MSG::MsgFriendInfo>> onInvite, Action<const std::string&> onSearchPlayer);

    /// Both tabs list the friends, rebuilt from the manager.
    void Refresh(eSelectFriendTabType tab);

protected:
    void InitLocalLanguage() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void onInviteButton(Ref<MSG::MsgFriendInfo> info);
    void OnSearch();

    Ref<SelectFriendTabContainer> tabContainer;
    Ref<UIGridTemplate<std::uint64_t, SelectFriendGridItem>> grid;
    Handle<InputField> searchInput;
    Ref<SelectFriendSearchContainer> searchContainer;
    Action<Ref<MSG::MsgFriendInfo>> onInviteButtonAction;
    Action<const std::string&> onSearchPlayerAction;
};

}  // namespace wm
