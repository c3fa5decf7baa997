#pragma once

#include <cstdint>
#include <string>

#include "core/time_mgr.h"
#include "engine/base/list.h"
#include "social/friends/interact_panel.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_table_template.h"

namespace MSG {
struct MsgTalkContent;
}  // namespace MSG

namespace wm {

class FriendValueBadge;
class Label;
class ProgressBar;
class Sprite;
class TweenPosition;

/// A player's card: the own one, a friend's, or an empty place with an invite button.
class InteractPlayerInfoContainer : public InteractPanel {
public:
    InteractPlayerInfoContainer(Handle<Node> node, Action<> onInvite);

    void RefreshEmpty();
    void RefreshSelfInfo();
    void RefreshFriendInfo(std::uint32_t headId, const std::string& name, std::uint32_t lv,
                           std::uint32_t friendValue);

private:
    void ShowPlayer(bool shown);

    Handle<Node> inviteButton;
    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Ref<FriendValueBadge> friendValueBadge;
    Action<> onInviteButtonAction;
};

/// A pet's place: its picture, or a button to put one there.
class InteractPetInfoContainer : public InteractPanel {
public:
    InteractPetInfoContainer(Handle<Node> node, Action<> onAddPet);

    /// No species, or `isEmpty`, empties the place; the add button then shows as asked.
    void Refresh(bool isEmpty, bool isVisableAddButtonm, std::uint32_t petCfgId);

private:
    Handle<Sprite> petSprite;
    Handle<Node> addPetButton;
    Handle<Node> petButton;
    std::uint32_t petCfgId = 0;
    Action<> onAddPetButtonAction;
};

/// The item button, and the encourage button with its cooldown, counted down each second while the window
/// is open.
class InteractOpetionInfoContainer : public InteractPanel, public ITimeModule {
public:
    InteractOpetionInfoContainer(Handle<Node> node, Action<> onItem, Action<> onEncourage);

    void OnPreOpen();
    void OnPreClose();
    void setEncourageLeftTime(std::uint32_t endTime);
    std::uint32_t getLeftTime() const;
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    Handle<Node> encourageButton;
    Handle<Label> leftTimeLabel;
    std::uint32_t leftEndTime = 0;
    Action<> onItemButtonAction;
    Action<> onEncourageButtonAction;
};

/// The two pets' dex icons, each with a gain of experience that floats up and fades.
class InteractPetDexInfoContainer : public InteractPanel {
public:
    explicit InteractPetDexInfoContainer(Handle<Node> node);

    void OnPreOpen();
    void onPreClose() {}

    void SetVisablePetDex1(bool visible);
    void SetVisablePetDex2(bool visible);
    /// A species that the table lacks changes nothing.
    void SetPetDex1Info(std::uint32_t petCfgId);
    void SetPetDex2Info(std::uint32_t petCfgId);
    void SetPetDex1Exp(int value);
    void SetPetDex2Exp(int value);

private:
    struct DexSlot {
        Handle<Sprite> sprite;
        Handle<Label> expLabel;
        Handle<TweenPosition> expTween;
    };

    DexSlot BindSlot(int number);
    static void SetPetDexInfo(const DexSlot& slot, std::uint32_t petCfgId);
    static void SetPetDexExp(const DexSlot& slot, int value);
    void addOnFinishedDex1();
    void addOnFinishedDex2();

    DexSlot dex1;
    DexSlot dex2;
};

/// One line of news about the friend value; an empty one hides but keeps its place.
class InteractFriendValueItem : public InteractPanel {
public:
    explicit InteractFriendValueItem(Handle<Node> node);

    void Refresh(const std::string& content);
    void SetVisable(bool visible);

private:
    Handle<Label> noticeLabel;
};

/// Four lines of friend-value news, filled from the first until cleared.
class InteractFriendValueContainer : public InteractPanel {
public:
    static constexpr int kLineCount = 4;

    explicit InteractFriendValueContainer(Handle<Node> node);

    /// Past the fourth line nothing changes until `Clear`.
    void Add(const std::string& text);
    void Clear();

private:
    List<Ref<InteractFriendValueItem>> itemList;
    int index = 0;
};

/// One whisper line of the feed.
class InteractChatTabItem : public ITableItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgTalkContent>& talk);

private:
    Handle<Label> nameLabel;
    Handle<Label> chatLabel;
};

/// The whispers with one player, following new ones while the window is open.
class InteractChatInfoContainer : public InteractPanel {
public:
    explicit InteractChatInfoContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Refresh(std::uint64_t friendUserId);

private:
    void onTalkWisper(std::uint64_t userId);

    Ref<UITableTemplate<std::string, InteractChatTabItem>> table;
    std::uint64_t userId = 0;
};

/// One line of the system feed, drawn as a whisper line is.
class InteractSystemInfoTabItem : public ITableItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgTalkContent>& msg);

private:
    Handle<Label> nameLabel;
    Handle<Label> chatLabel;
};

/// The system's messages about the shared activity. No source sends any, so it stays empty.
class InteractSystemInfoContainer : public InteractPanel {
public:
    explicit InteractSystemInfoContainer(Handle<Node> node);

    void OnPreOpen() {}
    void onPreClose() {}

private:
    Ref<UITableTemplate<std::string, InteractSystemInfoTabItem>> table;
};

}  // namespace wm
