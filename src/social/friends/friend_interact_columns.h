#pragma once

#include <cstdint>
#include <string>

#include "social/friends/interact_panel.h"

namespace MSG {
struct MsgFriendInfo;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class InteractChatInfoContainer;
class InteractEggInfoContainer;
class InteractFriendValueContainer;
class InteractOpetionInfoContainer;
class InteractPetDexInfoContainer;
class InteractPetInfoContainer;
class InteractPlayerInfoContainer;
class InteractProgressInfoContainer;
class InteractStateInfoContainer;
class InteractSystemInfoContainer;
enum class eFriendInteractStateType : int;

/// The own side of doing something with a friend: the own card, the own pet and the own state. A picked pet
/// goes to the slot and then to `onPetPicked`.
class FriendInteractLeftContainer : public InteractPanel {
public:
    FriendInteractLeftContainer(Handle<Node> node, Action<std::uint32_t> onPetPicked);

    void OnPreOpen();
    void SetVisable(bool visible) {
        if (IsBound()) {
            parentGO->SetActive(visible);
        }
    }
    void SetPetId(std::uint32_t petCfgId);
    void SetState(eFriendInteractStateType state);

private:
    void OnPickPet();
    void OnPetPicked(Ref<MSG::MsgPetInfo> pet);

    Ref<InteractPlayerInfoContainer> playerInfoContainer;
    Ref<InteractPetInfoContainer> petInfoContainer;
    Ref<InteractStateInfoContainer> stateInfoContainer;
    Action<std::uint32_t> onPetPicked;
};

using FriendCultivationLeftContainer = FriendInteractLeftContainer;

/// The own side of training, which adds the item and encourage buttons.
class FriendTrainLeftContainer : public FriendInteractLeftContainer {
public:
    static constexpr std::uint32_t kEncourageRest = 5;

    FriendTrainLeftContainer(Handle<Node> node, Action<std::uint32_t> onPetPicked, Action<> onItemPicked);

    void OnPreOpen();
    void OnPreClose();
    void SetEncourageLeftTime(std::uint32_t endTime);

private:
    void OnPickItem();
    void OnEncourage();

    Ref<InteractOpetionInfoContainer> opetionInfoContainer;
    Action<> onItemPicked;
};

/// What both sides look at: the two pets' dex icons, the whispers with the partner and the system's news.
class FriendInteractMiddleContainer : public InteractPanel {
public:
    explicit FriendInteractMiddleContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void SetPetDex1Info(std::uint32_t petCfgId);
    void SetPetDex2Info(std::uint32_t petCfgId);
    void SetAddExpPetDex1(int value);
    void SetAddExpPetDex2(int value);
    void SetChatUserId(std::uint64_t userId);

private:
    Ref<InteractPetDexInfoContainer> petDexInfoContainer;
    Ref<InteractChatInfoContainer> chatInfoContainer;
    Ref<InteractSystemInfoContainer> systemInfoContainer;
};

/// The shared view of training, with how far it has come.
class FriendTrainMiddleContainer : public FriendInteractMiddleContainer {
public:
    explicit FriendTrainMiddleContainer(Handle<Node> node);

    void SetProgressValue(float value);

private:
    Ref<InteractProgressInfoContainer> progressInfoContainer;
};

/// The shared view of cultivation, with the egg that both pets look after.
class FriendCultivationMiddleContainer : public FriendInteractMiddleContainer {
public:
    explicit FriendCultivationMiddleContainer(Handle<Node> node);

    void SetIsFinishEgg(bool finished);

private:
    Ref<InteractEggInfoContainer> eggInfoContainer;
};

/// The partner's side: his card, or an invitation to pick one, his pet, the friend-value news and his
/// state. A picked friend only brings the note of `partnerTipKey`: nothing carries an invitation yet.
class FriendInteractRightContainer : public InteractPanel {
public:
    FriendInteractRightContainer(Handle<Node> node, std::string partnerTipKey);

    void OnPreOpen();
    void SetVisable(bool visible) {
        if (IsBound()) {
            parentGO->SetActive(visible);
        }
    }
    void setPlayerInfo(std::uint32_t headId, const std::string& name, std::uint32_t lv,
                       std::uint32_t friendValue);
    void SetPetId(std::uint32_t petCfgId);
    void SetState(eFriendInteractStateType state);
    void AddFriendValue(const std::string& text);

private:
    void OnPickPartner();
    void OnPartnerPicked(Ref<MSG::MsgFriendInfo> info);

    std::string partnerTipKey;
    Ref<InteractPlayerInfoContainer> playerInfoContainer;
    Ref<InteractPetInfoContainer> petInfoContainer;
    Ref<InteractFriendValueContainer> friendValueContainer;
    Ref<InteractStateInfoContainer> stateInfoContainer;
};

using FriendTrainRightContainer = FriendInteractRightContainer;
using FriendCultivationRightContainer = FriendInteractRightContainer;

}  // namespace wm
