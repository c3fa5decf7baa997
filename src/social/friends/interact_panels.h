#pragma once

#include <cstdint>
#include <string>

#include "core/time_mgr.h"
#include "engine/base/list.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_table_template.h"

namespace MSG {
struct MsgBrocastInfo;
struct MsgTalkContent;
}  // namespace MSG

namespace wm {

class Label;
class ProgressBar;
class Sprite;

/// A player's card: the own one, a friend's, or an empty place with an invite button.
class InteractPlayerInfoContainer : public UIView {
public:
    InteractPlayerInfoContainer(Handle<Node> node, Action<> onInvite);

    void RefreshEmpty();
    void RefreshSelfInfo();

private:
    void ShowPlayer(bool shown);

    Handle<Node> inviteButton;
    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Action<> onInviteButtonAction;
};

/// A pet's place: its picture, or a button to put one there.
class InteractPetInfoContainer : public UIView {
public:
    InteractPetInfoContainer(Handle<Node> node, Action<> onAddPet);

    /// No species, or `isEmpty`, empties the place; the add button then shows as asked.
    void Refresh(bool isEmpty, bool showAddButton, std::uint32_t petCfgId);

private:
    Handle<Sprite> petSprite;
    Handle<Node> addPetButton;
    Handle<Node> petButton;
    std::uint32_t petCfgId = 0;
    Action<> onAddPetButtonAction;
};

/// The encourage button and its cooldown, counted down each second while the window is open.
class InteractOpetionInfoContainer : public UIView, public ITimeModule {
public:
    InteractOpetionInfoContainer(Handle<Node> node, Action<> onEncourage);

    void OnPreOpen();
    void OnPreClose();
    void setEncourageLeftTime(std::uint32_t endTime) { leftEndTime = endTime; }
    std::uint32_t getLeftTime() const;
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    Handle<Label> leftTimeLabel;
    std::uint32_t leftEndTime = 0;
    Action<> onEncourageButtonAction;
};

/// The two pets' dex icons.
class InteractPetDexInfoContainer : public UIView {
public:
    explicit InteractPetDexInfoContainer(Handle<Node> node);

    void OnPreOpen();

    /// A species that the table lacks changes nothing.
    void SetPetDexInfo(int slot, std::uint32_t petCfgId);

private:
    List<Handle<Sprite>> dexSprites;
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
class InteractChatInfoContainer : public UIView {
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

/// One broadcast of the system feed; broadcasts are the server's, so they keep their colours.
class InteractSystemInfoTabItem : public ITableItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgBrocastInfo>& info);

private:
    Handle<Label> chatLabel;
};

/// The server's newest broadcasts, newest first, the same as the chat's system page.
class InteractSystemInfoContainer : public UIView {
public:
    explicit InteractSystemInfoContainer(Handle<Node> node);

    void OnPreOpen();
    void onPreClose();

private:
    void Refresh();

    Ref<UITableTemplate<std::string, InteractSystemInfoTabItem>> table;
};

}  // namespace wm
