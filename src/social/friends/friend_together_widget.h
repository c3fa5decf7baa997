#pragma once

#include <string>

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgFriendInfo;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class InteractChatInfoContainer;
class InteractPetDexInfoContainer;
class InteractPetInfoContainer;
class InteractPlayerInfoContainer;
class InteractStateInfoContainer;
class InteractSystemInfoContainer;

/// What the windows of doing things with a friend share: the own card, pet and readiness, the pets' dex
/// icons, the whispers, the server's broadcasts, and the partner's card with its invitation. They talk to no
/// server yet: the own pet and the invitation act only here.
class FriendTogetherWidget : public UIView {
public:
    /// `partnerTipKey` names the note shown when a friend has been picked.
    FriendTogetherWidget(Handle<Node> window, std::string partnerTipKey);

    void OnPreOpen();
    void OnPreClose();

private:
    void OnPickOwnPet();
    void OnOwnPet(Ref<MSG::MsgPetInfo> pet);
    void OnPickPartner();
    void OnPartner(Ref<MSG::MsgFriendInfo> info);

    std::string partnerTipKey;
    Ref<InteractPlayerInfoContainer> selfCard;
    Ref<InteractPetInfoContainer> selfPet;
    Ref<InteractStateInfoContainer> selfState;
    Ref<InteractPetDexInfoContainer> dex;
    Ref<InteractChatInfoContainer> whispers;
    Ref<InteractSystemInfoContainer> systemFeed;
    Ref<InteractPlayerInfoContainer> partnerCard;
};

}  // namespace wm
