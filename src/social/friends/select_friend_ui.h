#pragma once

#include <cstdint>
#include <string>

#include "social/friends/friend_rows.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgFriendInfo;
}

namespace wm {

class InputField;
class SocialTabStrip;

enum class eSelectFriendTabType : int {
    eSFTT_NONE = 0,
    eSFTT_Friend = 1,
    eSFTT_Nearby = 2,
};

/// A friend to pick, with the button that picks him.
class SelectFriendGridItem : public FriendPlayerRow {
public:
    void Init(Handle<Node> node) override;
    void RefreshFriendInfo(const Ref<MSG::MsgFriendInfo>& info, Action<Ref<MSG::MsgFriendInfo>> onInvite);

    /// No message carries the friend value, so every row's badge shows this one.
    static constexpr std::uint32_t kFriendValue = 10;

private:
    Ref<FriendValueBadge> friendValueBadge;
    Ref<MSG::MsgFriendInfo> msgFriendInfo;
    Action<Ref<MSG::MsgFriendInfo>> onInviteButtonAction;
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

    Ref<SocialTabStrip> tabContainer;
    Ref<UIGridTemplate<std::uint64_t, SelectFriendGridItem>> grid;
    Handle<InputField> searchInput;
    Handle<Node> searchContainer;
    Action<Ref<MSG::MsgFriendInfo>> onInviteButtonAction;
    Action<const std::string&> onSearchPlayerAction;
};

}  // namespace wm
